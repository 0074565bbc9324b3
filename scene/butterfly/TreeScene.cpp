/*
 * Builds the world in which the butterflies live: for each scene a landscape, a grove with one
 * hidden tree per growth stage, particles in the air, and a camera. Trees get their perches from a
 * table and, in place of prefabs, functions with which to make butterflies and further slots while
 * the game runs. Positions are in scene units, whereas pictures and particles sit in groups scaled
 * down to a hundredth. A scene must have its id before its view is built, since pictures, perches
 * and particles are chosen by it.
 */
#include "butterfly/tree/ButterFly3d.h"
#include "butterfly/tree/ButterFlyCamera.h"
#include "butterfly/tree/ButterflyActivityBase.h"
#include "butterfly/tree/Slot3d.h"
#include "butterfly/tree/Tree3d.h"
#include "butterfly/tree/TreeBase.h"
#include "engine/device/Csv.h"
#include "scene/butterfly/ButterflyArt.h"
#include "scene/butterfly/ButterflyScene.h"
#include "shell/UIControl.h"

using namespace kit;
using namespace butterflyArt;

namespace {

/// Pictures and particles are measured in hundredths of the scene's unit.
constexpr float fine = 0.01f;
// In the fine units of `fineGroup`: 205 * 0.01 makes a butterfly about two scene units wide.
constexpr float wingspan = 205;
/// Canvas units to one of the scene, on a phone.
constexpr float sceneUnit = 2276 / (2 * ButterFlyCamera::orthographicSize);
/// Where the trunk meets the ground.
constexpr Vec2 treeFoot{0, -4.7f};

struct Perch {
  int stage;  ///< The first that has it.
  Vec2 at;
  bool sideways;
};

/// The trees' pictures are grown around the same table.
std::vector<Perch> perchesOf(int scene) {
  std::vector<Perch> perches;
  const std::string table = world().resources.text("art/butterfly/perches").value_or("");
  for (const engine::csv::Row& row : engine::csv::read(table, engine::csv::table)) {
    const std::vector<std::string>& cells = row.fields;
    // Rows of other scenes and rows without exactly five cells are passed over. Cells of 1, 3,
    // 2.5, -1 and 1 give scene 1 a sideways perch at (2.5, -1) from stage 3 on.
    if (cells.size() != 5 || engine::parseInt(cells[0]) != scene) continue;
    // A cell that can't be read as a number counts as 0, so a slip in the table shifts a perch or
    // changes its stage but doesn't stop the scene from being built.
    const auto number = [&cells](int column) { return engine::parseFloat(cells[column]).value_or(0); };
    perches.push_back({static_cast<int>(number(1)), {number(2), number(3)}, number(4) != 0});
  }
  return perches;
}

Node& fineGroup(Node& parent, std::string name, Vec2 at = Vec2{0}) {
  Node& node = group(parent, {.name = std::move(name), .at = at});
  node.setScale(fine);
  return node;
}

Slot3d& addSlot(Node& parent, Vec2 at = Vec2{0}) {
  Node& node = group(parent, {.name = "perch", .at = at});
  // Depth follows height at a hundredth of its size: a perch at y = -3 gets z = -0.03, one at y =
  // 2 gets 0.02, and the smaller z is the nearer.
  node.z = at.y / 100;  // Lower butterflies are nearer.
  return node.add<Slot3d>();
}

Node& addLustre(Node& parent) {
  Node& lustre = group(parent, {.name = "lustre"});
  Image& glow = effect(lustre, "glow", Color::hex(0xFFD870, 0.6f), {.size = Vec2{wingspan * 1.7f}});
  glow.additive = true;
  glow.withinDisc = true;
  glow.soft = true;
  repeat(glow.node(), pulse(glow.node(), 1.18f, 1.8f));
  Particles::Options& dust = twinkles(lustre, {.size = Vec2{wingspan * 1.1f}}).options;
  dust.size = {30, 58};
  dust.rate = 9;
  dust.trails = true;
  return lustre;
}

void addFlightClips(Animator& animator, ButterflyFigure& wings) {
  // How many times larger the butterfly appears in the limelight than in the scene, both measured
  // in canvas units. With 300 there and 100 here, "leave" would start its art at scale 3 and bring
  // it to 1.
  constexpr float shrink =
      ButterFly3d::limelightScale * limelightUnit / (ButterFly3d::releaseScale * sceneUnit);
  // Clips scale the figure's parent, so that shadow and lustre grow and shrink with the wings.
  // This relies on all three being children of the same group.
  Node& art = *wings.node().parent();
  // Strings beats end to end by adding each one at the length reached so far. Two beats of 0.25
  // take 0.5 seconds, just as long as the change of scale in "leave".
  const auto beats = [&wings](int count) {
    Clip clip;
    for (int beat = 0; beat < count; ++beat) clip.add(wingBeat(wings, -8, 72, 0.25f), clip.length());
    return clip;
  };
  // The wings stay folded at 85 degrees for the first 0.2 seconds, then open to 4, the angle from
  // which "hover" beats on. The shadow waits until 0.3, when there are opening wings to cast it.
  const engine::Keys<float> unfolding{{0, 85}, {0.2f, 85}, {0.7f, 4}};
  animator
      .triggered("wait", popIn(art, 0.45f)
                             .track([&wings](float degrees) { wings.fold(degrees); }, unfolding)
                             .alpha(*art.find("shadow"), {{0, 0}, {0.3f, 0}, {0.7f, 1}}))
      .then("hover");
  animator.state("hover", wingBeat(wings, 4, 42, 0.8f)).loop();
  // A newborn is far larger in the limelight than in the scene, and must not jump from one size to the other.
  animator.state("leave", beats(2).scale(art, {{0, shrink}, {0.5f, 1}})).on("fly_start", "hover");
  // The same trigger leads to "leave" from "hover", and here from a perch, where the butterfly
  // already has its size in the scene.
  animator.triggered("fly_start", beats(2));
  animator.triggered("fly", beats(1)).loop();
  animator.triggered("fly_end", wingBeat(wings, 5, 55, 0.36f)).loop();
}

void addPerchClips(Animator& animator, ButterflyFigure& wings) {
  // No two butterflies keep time with each other.
  const float pace = world().random.range(0.9f, 1.5f);
  for (const char* sideways : {"stay_3clock", "stay_9clock"})
    animator.triggered(sideways, wingBeat(wings, 74, 44, 1.8f * pace)).loop();
  // One beat takes `pace` seconds and the loop 2.2 times that, so the wings rest in between: at a
  // pace of 1, a beat of one second and a pause of 1.2.
  for (const char* aslant : {"stay_11clock", "stay_1clock"})
    animator.triggered(aslant, wingBeat(wings, 10, 58, pace).lasting(2.2f * pace)).loop();
  animator.triggered("stay_12clock", wingBeat(wings, 6, 40, 1.6f * pace)).loop();
}

// Three nodes are nested so that movements don't mix: the outer one belongs to `ButterFly3d`,
// "units" holds the fixed scale of a hundredth, and "art" is what the clips scale.
ButterFly3d& buildButterfly(Node& parent) {
  auto& butterfly = group(parent, {.name = "butterfly"}).add<ButterFly3d>();
  Node& art = group(fineGroup(butterfly.node(), "units"), {.name = "art"});

  Image& shadow = effect(art, "glow", palette::night.withAlpha(0.4f),
                         {.name = "shadow", .at = {4, -14}, .size = Vec2{wingspan * 1.2f}});
  shadow.withinDisc = true;
  shadow.soft = true;
  butterfly.effect = &addLustre(art);
  butterfly.figure = &figure(art, {.size = Vec2{wingspan}});
  butterfly.animator = &butterfly.node().add<Animator>();
  // The clips look up the shadow and the figure's parent at once, so this must come after the art
  // is complete; without a node named "shadow" a null pointer would be dereferenced.
  addFlightClips(*butterfly.animator, *butterfly.figure);
  addPerchClips(*butterfly.animator, *butterfly.figure);
  return butterfly;
}

void addStage(TreeBase& scene, Node& grove, int stage, const std::vector<Perch>& perches) {
  const std::string name = fmt::format("tree{}", stage);
  auto& tree = hidden(group(grove, {.name = name})).add<Tree3d>();
  tree.fatherBase = &scene;
  tree.BG = &picture(fineGroup(tree.node(), "units", {0, 1}), sceneSprite(scene.sceneID, name),
                     {.size = {1200, 1360}});
  // The tree is hidden and its picture transparent as well: whoever shows the node must also bring
  // up the picture's alpha.
  tree.BG->color.a = 0;
  for (const Perch& perch : perches) {
    // A perch stays from its first stage on: one of stage 2 is left out of trees 0 and 1 and is
    // found in all later ones. Each tree gets slots of its own, in the order of the table.
    if (perch.stage > stage) continue;
    tree.slots.push_back(&addSlot(tree.node(), perch.at));
    tree.slots.back()->IsDown = perch.sideways;
  }
  tree.butterflyFather = &group(tree.node(), {.name = "flock"});
  tree.butterflyFather->sortsByDepth = true;
  // Drawn one by one at full resolution, some fifty glows and shadows would fill the screen several times
  // over.
  tree.butterflyFather->drawsSoftFirst = true;
  tree.butterFlyPre = buildButterfly;
  // Wrapped in a lambda because a default argument is lost when a function is stored, and
  // `slotPre` passes just the parent.
  tree.slotPre = [](Node& parent) -> Slot3d& { return addSlot(parent); };
  scene.tree3Ds.push_back(&tree);
}

/// Pollen, petals or star dust in the air.
void addDrift(TreeBase& scene) {
  struct Air {
    const char* sprite;
    Color color;
    float heading;
  };
  // Indexed by scene id. The array's size comes from `butterflies::scenes`, so a row forgotten for
  // a new scene compiles, and leaves a null sprite name.
  constexpr std::array<Air, butterflies::scenes> airs{{{"art/fx/glow", Color::hex(0xFFFBD0), 60},
                                                       {"art/ambient/petal", Color::hex(0xFFC0E0), 290},
                                                       {"art/fx/sparkle", Color::hex(0xB8FFF4), 90}}};
  const Air& air = airs.at(scene.sceneID);
  group(fineGroup(*scene.butterFlyCamera, "air"), {.size = {1400, 1700}})
      .add<Particles>(Particles::Options{.sprite = Sprite{air.sprite},
                                         .colors = {air.color},
                                         .rate = 5,
                                         .prewarm = true,
                                         .life = {4, 7},
                                         .size = {18, 38},
                                         .endScale = 0.7f,
                                         .speed = {25, 70},
                                         .direction = {air.heading - 25, air.heading + 25},
                                         .sway = 18});
}

Particles& addGrowthSparks(Node& grove) {
  Particles& sparks = hidden(sparkBurst(fineGroup(grove, "growth"), {.size = {560, 640}}));
  sparks.options.burst = 80;
  sparks.options.life = {1, 2.2f};
  return sparks;
}

void addView(TreeBase& scene, Canvas& canvas) {
  Node& view = hidden(sheet(scene.node(), "view"));
  // Set before `addDrift`, which hangs its particles on this node through the pointer.
  scene.butterFlyCamera = &view;
  auto& land = sheet(view, "land").add<Image>();
  land.sprite = sceneSprite(scene.sceneID, "backdrop");
  land.fit = Image::Fit::Cover;

  Node& grove = group(view, {.name = "grove"});
  // Read once for the scene and shared by all its stages, so the table isn't parsed again for each
  // tree.
  const std::vector<Perch> perches = perchesOf(scene.sceneID);
  for (int stage = 0; stage <= butterflies::fullTree; ++stage) addStage(scene, grove, stage, perches);
  scene.growthSparks = &addGrowthSparks(grove);
  addDrift(scene);

  auto& camera = view.add<ButterFlyCamera>();
  camera._camera = &canvas;
  camera.subject = &grove;
  camera.foot = treeFoot;
}

TreeBase& buildTreeScene(Node& parent, int id, Node& limelight) {
  auto& scene = sheet(parent, fmt::format("scene{}", id)).add<TreeBase>();
  scene.sceneID = id;
  scene.limelight = &limelight;
  scene.touchBase = &scene.node().add<TouchBase>();
  scene.touchPoint = &group(scene.node(), {.name = "touchPoint"});
  // These slots hang on the scene itself and not on the view, twelve units out to the left and to
  // the right, and belong to no tree.
  scene.trashSlots = {&addSlot(scene.node(), {-12, 5}), &addSlot(scene.node(), {12, -1})};
  return scene;
}

}  // namespace

Node& buildTreeScenes(const Stage& stage, UIControl& control, Node& limelight) {
  auto& holder = sheet(stage.butterflyScene.node(), "scenes").add<ButterflyActivityBase>();
  for (int id = 0; id < butterflies::scenes; ++id) {
    TreeBase& scene = buildTreeScene(holder.node(), id, limelight);
    addView(scene, stage.butterflyScene);
    // Scenes are added in the order of their ids, so the index in this list is the `sceneID`.
    holder.activitiesScenes.push_back(&scene);
  }
  control.butterflyActivityBase = &holder;
  return holder.node();
}
