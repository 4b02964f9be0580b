#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/resources/asset.h"

namespace cw {

// Templates and assets by path ("CarPrefabs/010_Car"). Content registers builders at start-up;
// each is built on first load and kept. A folder listing ("CarPrefabs/") returns the entries
// directly in that folder, in name order.
class Resources {
 public:
  using TemplateBuilder = std::function<std::unique_ptr<GameObject>()>;
  using AssetFactory = std::function<std::shared_ptr<Asset>()>;

  // A template is named after the base name of its path, unless registered to keep the name its
  // builder gave it (copies of challenge starts "…/TimeTrial/3" stay "TimeTrialStart3", unique in a scene).
  enum class TemplateNaming { BaseName, KeepBuilderName };
  void RegisterTemplate(std::string path, TemplateBuilder builder, TemplateNaming naming = TemplateNaming::BaseName);
  void RegisterAsset(std::string path, AssetFactory factory);
  template <typename T>
  void RegisterAsset(std::string path, std::function<std::shared_ptr<T>()> factory) {
    RegisterAsset(std::move(path), AssetFactory([f = std::move(factory)] { return std::shared_ptr<Asset>(f()); }));
  }
  // Registers an asset that already exists (a generated texture, say).
  void AddAsset(std::string path, std::shared_ptr<Asset> asset);

  bool Exists(std::string_view path) const;
  // The templates and assets directly in `folder`, in name order.
  std::vector<std::string> List(std::string_view folder) const;
  // Builds the template or asset at `path` unless it is built already; false when nothing is there.
  // With `makeContent`, an asset also makes what it would make on first use (`Asset::MakeContent`).
  bool Build(std::string_view path, bool makeContent = false);
  // Every registered template path, in name order.
  std::vector<std::string> TemplatePaths() const;
  // The template at `path`, or null (missing optional resources are skipped).
  GameObject* Load(std::string_view path);
  std::vector<GameObject*> LoadAll(std::string_view folder);

  template <typename T>
  std::shared_ptr<T> LoadAsset(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAssetBase(path));
  }
  template <typename T>
  std::vector<std::shared_ptr<T>> LoadAllAssets(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& path : ListFolder(assets_, folder))
      if (auto a = std::dynamic_pointer_cast<T>(LoadAssetBase(path))) out.push_back(std::move(a));
    return out;
  }

  // Drops loaded assets that nothing else holds and that can be rebuilt; anything still held
  // (a static, a renderer) stays, with its edits. Returns how many were released.
  int ReleaseUnusedAssets();
  size_t LoadedAssetCount() const;

 private:
  struct TemplateEntry {
    TemplateBuilder builder;
    std::unique_ptr<GameObject> root;
    bool keepBuilderName = false;
  };
  struct AssetEntry {
    AssetFactory factory;
    std::shared_ptr<Asset> asset;
  };
  std::shared_ptr<Asset> LoadAssetBase(std::string_view path);
  template <typename Map>
  static std::vector<std::string> ListFolder(const Map& map, std::string_view folder);

  std::map<std::string, TemplateEntry, std::less<>> templates_;
  std::map<std::string, AssetEntry, std::less<>> assets_;
};

}  // namespace cw
