// What the window draws, checked on real frames: quality and shadows, paint, cameras and their
// targets, effects and the UI's images, the ads panel and the screenshot service.
#include <cmath>

#include "image_checks.h"
#include "platform/render/blur_effect.h"
#include "platform/render/lens_flare.h"
#include "platform/render/render_texture.h"
#include "platform/services/null_screenshots.h"
#include "platform/services/service_interfaces.h"
#include "platform/ui/raw_image.h"
#include "test_scene.h"
#include "window_fixture.h"

namespace cw::testing {
namespace {

class WindowRenderTest : public WindowFixture {
 protected:
  // How many neighbours differ clearly: a blurred picture has fewer hard edges. The top third,
  // with the UI panel the blur does not touch, is left out.
  static double Sharpness(const RgbaImage& image) {
    double edges = 0;
    for (int y = image.height / 3; y < image.height; ++y)
      for (int x = 1; x < image.width; ++x) edges += std::abs(int(image.At(x, y)[1]) - int(image.At(x - 1, y)[1])) > 12;
    return edges;
  }
  GameObject* AddCanvas(Scene& s) {
    GameObject* c = s.CreateObject("Canvas");
    c->AddComponent<Canvas>();
    return c;
  }
  // A screen pixel (x right, y down) of a canvas point (1920 x 1080 units, centre origin).
  static int Px(float canvasX) { return static_cast<int>((canvasX + 960) * kHeight / 1080.0f); }
  static int Py(float canvasY) { return static_cast<int>((540 - canvasY) * kHeight / 1080.0f); }
};

TEST_F(WindowRenderTest, ShadowsAppearOnlyAtLevelsThatHaveThem) {
  LoadScene([](Scene& s) {
    AddMesh(s, "Ground", BuildPlane({60, 60}), MakeMaterial("Ground", {0.7f, 0.7f, 0.7f, 1}), {});
    AddMesh(s, "Tower", BuildBox({2, 6, 2}), MakeMaterial("Tower", {0.7f, 0.7f, 0.7f, 1}), {0, 3, 0});
    AddSun(s, {60, 0, 0});  // from the south (-z), high: the shadow falls north (+z)
    AddCamera(s, {0, 16, -2}, {0, 0, 4}, 60);
  });
  auto shadePixel = [&](int level) {
    render->quality.SetLevel(level);
    WindowFrames(2);
    RgbaImage shot = Capture("shadow-level-" + std::to_string(level));
    // On the ground 3.5 m north of the tower, and a lit patch 6 m to its east.
    Vec3 shaded = engine->activeScene()->Find("Main Camera")->GetComponent<Camera>()->WorldToScreenPoint({0, 0, 3.5f});
    Vec3 lit = engine->activeScene()->Find("Main Camera")->GetComponent<Camera>()->WorldToScreenPoint({6, 0, 3.5f});
    Rgb s = MeanColor(shot, int(shaded.x), kHeight - int(shaded.y));
    Rgb l = MeanColor(shot, int(lit.x), kHeight - int(lit.y));
    return std::pair{s.g, l.g};
  };
  auto [shadowOff, litOff] = shadePixel(0);
  auto [shadowOn, litOn] = shadePixel(2);
  EXPECT_NEAR(shadowOff, litOff, 12);  // level 0: no shadow map
  EXPECT_LT(shadowOn, litOn - 40);     // level 2: the tower's shadow
  EXPECT_NEAR(litOn, litOff, 12);
  // A level without shadows lets the map go; coming back makes it again.
  auto [shadowOffAgain, litOffAgain] = shadePixel(0);
  auto [shadowOnAgain, litOnAgain] = shadePixel(3);
  EXPECT_NEAR(shadowOffAgain, litOffAgain, 12);
  EXPECT_LT(shadowOnAgain, litOnAgain - 40);
}

TEST_F(WindowRenderTest, MetallicAndGlossyPaintOfOneColourLookDifferent) {
  ShowcaseScene scene;
  LoadScene([&](Scene& s) { scene.Build(s); });
  WindowFrames(3);
  RgbaImage shot = Capture("paint");
  auto at = [&](GameObject* block) {
    Vec3 p = scene.camera->WorldToScreenPoint(block->transform().position() + Vec3{0, 0, -1.61f});
    return MeanColor(shot, int(p.x), kHeight - int(p.y), 3);
  };
  Rgb metal = at(scene.metallic), gloss = at(scene.glossy);
  EXPECT_GT(ColorDistance(metal, gloss), 60)
      << metal.r << "," << metal.g << "," << metal.b << " vs " << gloss.r << "," << gloss.g << "," << gloss.b;
  EXPECT_GT(gloss.r, gloss.g + 60);  // the glossy paint keeps its red
}

TEST_F(WindowRenderTest, AViewportCameraWithAHigherDepthDrawsOnTop) {
  LoadScene([](Scene& s) {
    Camera* back = AddCamera(s, {0, 0, -5}, {});
    back->clearFlags = CameraClear::SolidColor;
    back->backgroundColor = {1, 0, 0, 1};
    Camera* front = AddCamera(s, {0, 0, -5}, {});
    front->clearFlags = CameraClear::SolidColor;
    front->backgroundColor = {0, 0, 1, 1};
    front->depth = 1;
    front->viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  });
  WindowFrames(1);
  RgbaImage shot = Capture("viewports");
  Rgb topRight = MeanColor(shot, kWidth * 3 / 4, kHeight / 4),
      bottomLeft = MeanColor(shot, kWidth / 4, kHeight * 3 / 4);
  EXPECT_GT(topRight.b, 200);
  EXPECT_LT(topRight.r, 30);
  EXPECT_GT(bottomLeft.r, 200);
  EXPECT_LT(bottomLeft.b, 30);
}

TEST_F(WindowRenderTest, ACameraDrawsIntoARenderTextureThatTheUiShows) {
  auto still = std::make_shared<RenderTexture>("Still", 128, 72);
  LoadScene([&](Scene& s) {
    Camera* offscreen = AddCamera(s, {0, 0, -5}, {});
    offscreen->clearFlags = CameraClear::SolidColor;
    offscreen->backgroundColor = {0, 1, 0, 1};
    offscreen->targetTexture = still;
    Camera* screen = AddCamera(s, {0, 0, -5}, {});
    screen->clearFlags = CameraClear::SolidColor;
    screen->backgroundColor = {0, 0, 0, 1};
    GameObject* canvas = AddCanvas(s);
    GameObject* panel = canvas->CreateChild("Still");
    panel->AddComponent<RectTransform>()->sizeDelta = {960, 540};
    panel->AddComponent<RawImage>()->texture = still;
  });
  EXPECT_FALSE(still->hasContent);
  WindowFrames(2);
  EXPECT_TRUE(still->hasContent);
  RgbaImage shot = Capture("render-texture");
  Rgb centre = MeanColor(shot, kWidth / 2, kHeight / 2), corner = MeanColor(shot, 4, 4);
  EXPECT_GT(centre.g, 200);
  EXPECT_LT(centre.r + centre.b, 30);
  EXPECT_LT(corner.g, 20);
}

TEST_F(WindowRenderTest, ADrawnTextureThatCanBePaintedAgainIsKeptOnlyByTheWindow) {
  int painted = 0;
  auto art = Texture::Deferred("Art", 8, 8, [&painted] {
    ++painted;
    return std::vector<Color32>(64, Color32{255, 0, 255, 255});
  });
  LoadScene([&](Scene& s) {
    Camera* camera = AddCamera(s, {0, 0, -5}, {});
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    GameObject* panel = AddCanvas(s)->CreateChild("Art");
    panel->AddComponent<RectTransform>()->sizeDelta = {960, 540};
    panel->AddComponent<RawImage>()->texture = art;
  });
  auto magenta = [](Rgb c) { return c.r > 200 && c.b > 200 && c.g < 30; };
  WindowFrames(3);
  EXPECT_TRUE(magenta(MeanColor(Capture("released-art"), kWidth / 2, kHeight / 2)));
  EXPECT_FALSE(art->pixelsMade());
  EXPECT_EQ(painted, 1);  // drawn from the upload, not painted again each frame

  // A new window (a new context) has none of the old uploads: the pixels are painted again,
  // not drawn as an empty texture.
  OpenWindow();
  WindowFrames(1);
  EXPECT_TRUE(magenta(MeanColor(Capture("released-art-new-window"), kWidth / 2, kHeight / 2)));
  EXPECT_EQ(painted, 2);
}

TEST_F(WindowRenderTest, ARenderOnlyMeshIsDrawnFromItsUploadAndGetsItsArraysBackWhenTheWindowGoes) {
  std::shared_ptr<Mesh> drawnOnly = BuildBox({2, 2, 0.2f}, {}, "DrawnOnly");
  drawnOnly->MarkRenderOnly();
  const Mesh original = *drawnOnly;
  std::shared_ptr<Mesh> read = BuildBox({2, 2, 0.2f}, {}, "Read");
  LoadScene([&](Scene& s) {
    Camera* camera = AddCamera(s, {0, 0, -5}, {});
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    AddMesh(s, "Left", drawnOnly, MakeMaterial("Red", {1, 0, 0, 1}, 0, 0, "Unlit"), {-1.5f, 0, 0});
    AddMesh(s, "Right", read, MakeMaterial("Green", {0, 1, 0, 1}, 0, 0, "Unlit"), {1.5f, 0, 0});
  });
  auto shows = [&](const std::string& shot) {
    RgbaImage image = Capture(shot);
    Camera* camera = engine->activeScene()->Find("Main Camera")->GetComponent<Camera>();
    Vec3 left = camera->WorldToScreenPoint({-1.5f, 0, 0}), right = camera->WorldToScreenPoint({1.5f, 0, 0});
    return std::pair{MeanColor(image, int(left.x), kHeight - int(left.y)).r,
                     MeanColor(image, int(right.x), kHeight - int(right.y)).g};
  };
  WindowFrames(3);
  auto [red, green] = shows("render-only-mesh");
  EXPECT_GT(red, 200);
  EXPECT_GT(green, 200);
  EXPECT_FALSE(drawnOnly->isReadable());  // drawn from the upload alone
  EXPECT_TRUE(read->isReadable());        // not marked: its arrays stay

  // The window goes while the scene stays: the arrays come back, and a new window draws them.
  window.reset();
  ASSERT_TRUE(drawnOnly->isReadable());
  EXPECT_EQ(drawnOnly->vertices(), original.vertices());
  EXPECT_EQ(drawnOnly->indices(), original.indices());
  EXPECT_EQ(drawnOnly->uvs(), original.uvs());
  OpenWindow();
  WindowFrames(1);
  auto [redAgain, greenAgain] = shows("render-only-mesh-new-window");
  EXPECT_GT(redAgain, 200);
  EXPECT_GT(greenAgain, 200);
}

TEST_F(WindowRenderTest, TheBlurEffectSoftensItsCameraAndSizeZeroLeavesItSharp) {
  ShowcaseScene scene;
  LoadScene([&](Scene& s) { scene.Build(s); });
  auto* blur = scene.camera->gameObject().AddComponent<BlurEffect>();
  blur->blurSize = 0;
  WindowFrames(2);
  double sharp = Sharpness(Capture("blur-off"));
  blur->blurSize = 5;
  WindowFrames(1);
  double soft = Sharpness(Capture("blur-on"));
  EXPECT_LT(soft, sharp * 0.6);
}

TEST_F(WindowRenderTest, FilledImagesShowOnlyTheirFill) {
  Image* bar = nullptr;
  Image* dial = nullptr;
  LoadScene([&](Scene& s) {
    Camera* camera = AddCamera(s, {0, 0, -5}, {});
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    GameObject* canvas = AddCanvas(s);
    bar = AddPanel(*canvas, "Bar", {-400, 0}, {600, 200}, {1, 1, 1, 1})->GetComponent<Image>();
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.5f);
    dial = AddPanel(*canvas, "Dial", {500, 0}, {400, 400}, {1, 1, 1, 1})->GetComponent<Image>();
    dial->type = Image::Type::Filled;
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->fillOrigin = 0;  // from the bottom, clockwise: the first quarter is the lower left
    dial->SetFillAmount(0.25f);
  });
  WindowFrames(1);
  RgbaImage shot = Capture("filled");
  EXPECT_GT(MeanColor(shot, Px(-550), Py(0)).g, 200);    // the bar's left half
  EXPECT_LT(MeanColor(shot, Px(-250), Py(0)).g, 20);     // its right half
  EXPECT_GT(MeanColor(shot, Px(420), Py(-120)).g, 200);  // the dial's lower left quarter
  EXPECT_LT(MeanColor(shot, Px(420), Py(120)).g, 20);    // upper left
  EXPECT_LT(MeanColor(shot, Px(580), Py(-120)).g, 20);   // lower right
}

class ShowingAds : public AdsService {
 public:
  AdFormat showing = AdFormat::None;
  bool banner = false;
  void Initialize(const std::string&) override {}
  void RequestBanner() override {}
  void HideBanner() override {}
  void RequestInterstitial() override {}
  bool IsInterstitialReady() const override { return true; }
  void ShowInterstitial() override {}
  bool IsRewardedVideoAvailable() const override { return true; }
  void ShowRewardedVideo(std::function<void()>) override {}
  AdFormat Showing() const override { return showing; }
  bool IsBannerVisible() const override { return banner; }
  float ShowingSecondsLeft() const override { return 2.5f; }
  float ShowingSecondsTotal() const override { return 5; }
};

// Banners and interstitials draw nothing; a bonus break is a card over the dimmed game with a
// progress bar filled as far as the break has run.
TEST_F(WindowRenderTest, OnlyABonusBreakDrawsAndItIsACardWithItsProgress) {
  ShowcaseScene scene;
  LoadScene([&](Scene& s) { scene.Build(s); });
  WindowFrames(1);
  const Rgb plain = MeanColor(Capture("no-ads"), 8, 8);
  ShowingAds ads;
  engine->services().ads = &ads;
  ads.showing = AdFormat::Interstitial;
  ads.banner = true;
  WindowFrames(1);
  const Rgb quiet = MeanColor(Capture("interstitial-and-banner"), 8, 8);
  EXPECT_NEAR(quiet.r + quiet.g + quiet.b, plain.r + plain.g + plain.b, 6) << "nothing drawn at the top";

  ads.showing = AdFormat::RewardedVideo;
  WindowFrames(1);
  RgbaImage shot = Capture("bonus-break");
  engine->services().ads = nullptr;
  const Rgb dimmed = MeanColor(shot, 8, 8);
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, plain.r + plain.g + plain.b - 30) << "the game is dimmed behind the card";
  const float unit = std::min(kHeight / 1080.0f, kWidth / 1920.0f);
  const int cx = kWidth / 2, barY = kHeight / 2 + static_cast<int>(167 * unit);
  Rgb filled = MeanColor(shot, cx - static_cast<int>(190 * unit), barY);
  Rgb empty = MeanColor(shot, cx + static_cast<int>(190 * unit), barY);
  EXPECT_GT(filled.r, 170);
  EXPECT_LT(filled.b, 90);
  EXPECT_LT(empty.r, 150);
  int white = 0;  // the title
  for (int x = cx - static_cast<int>(300 * unit); x < cx + static_cast<int>(300 * unit); ++x)
    for (int y = kHeight / 2 - static_cast<int>(180 * unit); y < kHeight / 2 - static_cast<int>(120 * unit); ++y)
      white += shot.At(x, y)[0] > 220 && shot.At(x, y)[2] > 220;
  EXPECT_GT(white, 30);
}

TEST_F(WindowRenderTest, ALensFlareShinesUnlessSomethingCoversIt) {
  // A camera filling the window and one drawing only into its right half (its depth must be read
  // where that view is, not where the whole window's middle is); the cover is small, so a depth
  // read elsewhere would miss it.
  struct Case {
    const char* name;
    Vec4 viewport;
    int centreX;
  };
  for (const Case& c :
       {Case{"full", {0, 0, 1, 1}, kWidth / 2}, Case{"right-half", {0.5f, 0, 0.5f, 1}, kWidth * 3 / 4}}) {
    SCOPED_TRACE(c.name);
    for (bool covered : {false, true}) {
      LoadScene(
          [&](Scene& s) {
            Camera* camera = AddCamera(s, {0, 0, -10}, {});
            camera->clearFlags = CameraClear::SolidColor;
            camera->backgroundColor = {0, 0, 0, 1};
            camera->viewport = c.viewport;
            s.CreateObject("Lamp")->AddComponent<LensFlare>()->color = {1, 0.9f, 0.6f, 1};
            if (covered)
              AddMesh(s, "Cover", BuildBox({0.8f, 0.8f, 0.2f}), MakeMaterial("Cover", {0, 0, 0, 1}, 0, 0, "Unlit"),
                      {0, 0, -3});
          },
          std::string(c.name) + (covered ? "-covered" : "-shining"));
      WindowFrames(1);
      Rgb centre =
          MeanColor(Capture(std::string("flare-") + c.name + (covered ? "-covered" : "")), c.centreX, kHeight / 2);
      if (covered)
        EXPECT_LT(centre.r, 30);
      else
        EXPECT_GT(centre.r, 150);
    }
  }
}

TEST_F(WindowRenderTest, TheGamesScreenshotsGoToTheirFolderOnceTheFrameIsDone) {
  auto folder = OutputDir() / "service";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The window serves screenshots from the folder the headless service used.
  window.reset();
  NullScreenshots headless(folder);
  engine->services().screenshots = &headless;
  WindowBackendOptions options;
  options.window = {"test", kWidth, kHeight, false, false, true};
  options.paced = false;
  options.controllers = false;
  std::string error;
  window = WindowBackend::Open(*engine, options, error);
  ASSERT_TRUE(window) << error;
  ScreenshotService* shots = engine->services().screenshots;
  ASSERT_NE(shots, &headless);

  LoadScene([](Scene& s) { AddCamera(s, {0, 2, -5}, {}); });
  EXPECT_FALSE(shots->FileExists("screenshot1.png"));
  EXPECT_TRUE(shots->Capture("screenshot1.png"));
  EXPECT_FALSE(shots->Capture("../escape.png"));
  WindowFrames(1);
  EXPECT_TRUE(shots->FileExists("screenshot1.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "screenshot1.png"));
  EXPECT_FALSE(std::filesystem::exists(OutputDir() / "escape.png"));
  window.reset();
  EXPECT_EQ(engine->services().screenshots, &headless);  // handed back when the window closes
}

}  // namespace
}  // namespace cw::testing
