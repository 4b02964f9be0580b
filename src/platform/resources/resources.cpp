/*
 * Keeps two ordered maps from path to entry, one for templates and one for assets, and fills an
 * entry's object when it is first asked for. Load and LoadAssetBase do that work; Build, LoadAll
 * and the header's asset loaders go through them. A builder that returns null leaves its entry
 * empty, so the next load tries again. Templates stay owned by the map and go out as raw pointers,
 * while assets are shared with their callers.
 */
#include "platform/resources/resources.h"

#include <algorithm>

#include "platform/core/log.h"

namespace cw {

std::vector<std::string> Resources::TemplatePaths() const {
  std::vector<std::string> paths;
  for (const auto& [path, entry] : templates_) paths.push_back(path);
  return paths;
}

namespace {
std::string BaseName(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder, TemplateNaming naming) {
  // Registering a path again replaces the whole entry and destroys a template already built, so
  // pointers from Load must not be used past that.
  templates_[std::move(path)] = TemplateEntry{std::move(builder), nullptr, naming == TemplateNaming::KeepBuilderName};
}

void Resources::RegisterAsset(std::string path, AssetFactory factory) {
  assets_[std::move(path)] = AssetEntry{std::move(factory), nullptr};
}

void Resources::AddAsset(std::string path, std::shared_ptr<Asset> asset) {
  // With no factory stored, ReleaseUnusedAssets leaves this asset alone: it could not be made
  // again.
  assets_[std::move(path)] = AssetEntry{nullptr, std::move(asset)};
}

bool Resources::Exists(std::string_view path) const {
  return templates_.find(path) != templates_.end() || assets_.find(path) != assets_.end();
}

GameObject* Resources::Load(std::string_view path) {
  auto it = templates_.find(path);
  if (it == templates_.end()) return nullptr;
  TemplateEntry& e = it->second;
  if (!e.root && e.builder) {
    e.root = e.builder();
    if (e.root) {
      if (!e.keepBuilderName) e.root->SetName(BaseName(path));
    } else {
      LogOnce(LogLevel::Warning, path, "template {} could not be built", path);
    }
  }
  return e.root.get();
}

template <typename Map>
std::vector<std::string> Resources::ListFolder(const Map& map, std::string_view folder) {
  std::string prefix(folder);
  // Without the closing slash, "Car/x" would look like a subfolder entry of "Car" and be skipped
  // below.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<std::string> out;
  // Keys are sorted, so those sharing the prefix form one run and the first mismatch ends it.
  for (auto it = map.lower_bound(prefix); it != map.end(); ++it) {
    const std::string& key = it->first;
    if (key.compare(0, prefix.size(), prefix) != 0) break;
    if (key.find('/', prefix.size()) != std::string::npos) continue;  // subfolders are not listed
    out.push_back(key);
  }
  return out;
}

// LoadAllAssets is a template in the header, so its listing is made here once for everyone.
template std::vector<std::string> Resources::ListFolder(const decltype(Resources::assets_)&, std::string_view);

std::vector<std::string> Resources::List(std::string_view folder) const {
  std::vector<std::string> out = ListFolder(templates_, folder);
  std::vector<std::string> assets = ListFolder(assets_, folder);
  out.insert(out.end(), assets.begin(), assets.end());
  std::sort(out.begin(), out.end());
  // A path registered as both template and asset would appear twice; unique relies on the sort
  // above.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

bool Resources::Build(std::string_view path, bool makeContent) {
  // A template wins over an asset with the same path, and makeContent has no effect on it.
  if (templates_.find(path) != templates_.end()) return Load(path) != nullptr;
  std::shared_ptr<Asset> asset = LoadAssetBase(path);
  if (asset && makeContent) asset->MakeContent();
  return asset != nullptr;
}

std::vector<GameObject*> Resources::LoadAll(std::string_view folder) {
  std::vector<GameObject*> out;
  for (auto& path : ListFolder(templates_, folder))
    if (GameObject* t = Load(path)) out.push_back(t);
  return out;
}

std::shared_ptr<Asset> Resources::LoadAssetBase(std::string_view path) {
  auto it = assets_.find(path);
  if (it == assets_.end()) return nullptr;
  AssetEntry& e = it->second;
  if (!e.asset && e.factory) {
    e.asset = e.factory();
    if (e.asset && e.asset->name().empty()) e.asset->SetName(BaseName(path));
  }
  return e.asset;
}

int Resources::ReleaseUnusedAssets() {
  int released = 0;
  // A use count of 1 means the map holds the last reference. The entry keeps its factory, so a
  // later load builds a fresh asset.
  for (auto& [path, e] : assets_)
    if (e.asset && e.factory && e.asset.use_count() == 1) {
      e.asset.reset();
      ++released;
    }
  return released;
}

size_t Resources::LoadedAssetCount() const {
  size_t n = 0;
  for (auto& [path, e] : assets_) n += e.asset != nullptr;
  return n;
}

}  // namespace cw
