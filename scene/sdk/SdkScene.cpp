/*
 * Sets up everything on screen that belongs to ads and consent: the SDKControl node with its
 * loading screen and dialog root, the test ad views, the rating dialog and the window templates.
 * The developer's toolkit is added only when that option is on.
 */
#include "scene/sdk/SdkScene.h"

#include "scene/Stage.h"
#include "scene/kit/Kit.h"
#include "scene/services/AdViewsScene.h"
#include "sdk/SDKControl.h"
#include "sdk/consent/UIGDPRConfirmDialog.h"

using namespace kit;

namespace {

Clip bouncingDots(Node& parent, float y) {
  Clip clip;
  for (float i = 0; const Color color : {palette::violet, palette::pink, palette::orange}) {
    Node& dot = shape(parent, color, {.at = {(i - 1) * 70, y}, .size = {40, 40}}).node();
    // `i` is raised only after both of its uses, so the dots stand at -70, 0 and 70 and start at
    // 0, 0.15 and 0.3.
    clip.add(bob(dot, 16, 0.6f), 0.15f * i++);
  }
  return clip;
}

UIDialog& buildAdLoading(Node& parent) {
  auto& loading = screen<UIDialog>(parent, "adLoading");
  Node& node = loading.node();
  backdrop(node);
  Node& slab = panel(node, {.size = {720, 560}}).node();
  icon(slab, "video", {.at = {0, 120}, .size = {200, 200}});
  heading(slab, "A short ad break", {.at = {0, -60}, .size = {620, 100}});
  repeat(slab, bouncingDots(slab, -175));
  playOnShow(slab, popIn(slab));

  // It is shown without its opening clip, and may be told to close a second time while it fades.
  loading.beforeShowCallback = [&node] { node.alpha = 1; };
  // Taking the minimum means the fade can only go down. If a second close starts when alpha is
  // 0.4, the clip begins again at 1 but the node stays at 0.4 until the clip gets below that. It
  // also means that nothing here brings alpha back, which is why it is reset before each showing.
  const auto fade = [&node](float alpha) { node.alpha = std::min(node.alpha, alpha); };
  loading.anim->state("Close", Clip{}.track(fade, {{0, 1}, {0.15f, 0}}));
  return loading;
}

Node& legacyConsentDialog(Node& parent) {
  auto [form, panel, title] = dialog<VelmoraSDK::UIGDPRConfirmDialog>(
      parent,
      {.name = "adConsent", .title = "PERSONALISED ADS", .size = {1060, 1060}, .color = palette::blue});
  picture(panel, Sprite{"art/ads/privacy"}, {.at = {0, 270}, .size = {280, 280}});
  paragraph(panel, "May our partners use your data to choose ads that suit you?",
            {.at = {0, 10}, .size = {900, 210}});
  form.mAgreeBtn = &button(panel, "AGREE", {.at = {0, -220}});
  form.mDisagreeBtn = &link(panel, "No, thank you", {.name = "disagree", .at = {0, -400}});
  return form.node();
}

}  // namespace

void buildSdk(const Stage& stage, UIControl& control) {
  auto& sdk = stage.serviceSheets.node().addChild("sdk").add<SDKControl>();
  sdk.node().stretch();
  sdk.uiLoadingAds = &buildAdLoading(sdk.node());
  sdk.uiRoot = &sheet(sdk.node(), "sdkDialogs");
  if (world().options.developer) buildDevToolkit(sdk.node());
  // Comes after the sdk node is in place: the banner layer then moves below it, and the
  // full-screen layer is added after it.
  buildAdViews(stage);

  buildRating(stage, control);
  addPromotionTemplates();
  world().templates.add("UIGDPRConfirmDialog", legacyConsentDialog);
}
