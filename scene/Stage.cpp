/*
 * Creates the canvases and the layers of the main one, on which the builders then hang their
 * screens. What is created earlier lies further back.
 */
#include "scene/Stage.h"

#include "scene/kit/Basics.h"

namespace {

static_assert(static_cast<int>(Layer::Tutorial) == 3 && static_cast<int>(Layer::RaceResults) == 7 &&
                  static_cast<int>(Layer::Purchase) == 20 && static_cast<int>(Layer::Count) <= 30,
              "The top bar's places must stay between the same layers");

Canvas& addCanvas(Node& root, std::string name, Canvas::Options options = {}) {
  // Counted before the child is added, so on an empty root the first canvas gets order 0 and the
  // next 1.
  options.order = root.childCount();
  return root.addChild(std::move(name)).add<Canvas>(options);
}

}  // namespace

// Members are initialised in the order in which Stage declares them, whatever the order of this
// list, so the header decides the depth.
Stage::Stage(Node& root)
    : background(addCanvas(root, "backgroundCanvas")),
      butterflyScene(addCanvas(root, "butterflySceneCanvas", {.worldUnit = 1, .z = 0})),
      quote(addCanvas(root, "quoteCanvas")),
      main(addCanvas(root, "mainCanvas")),
      butterflyUi(addCanvas(root, "butterflyCanvas")),
      serviceSheets(addCanvas(root, "serviceCanvas", {.foreign = true})),
      notices(addCanvas(root, "noticeCanvas")) {
  for (int i = 0; i < static_cast<int>(Layer::Count); ++i)
    layers_.push_back(&kit::sheet(main.node(), fmt::format("layer{}", i)));
}
