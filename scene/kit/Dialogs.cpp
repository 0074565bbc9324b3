/*
 * Builds the frames in which screens and dialogs open and close. dialogFrame starts from the
 * hidden node and animator of screenFrame and lays a backdrop and a panel on it. It then replaces
 * both plain fades with clips that move the two parts separately.
 */
#include "scene/kit/Dialogs.h"

#include "scene/kit/Motion.h"

namespace kit {

Animator& screenFrame(Node& parent, std::string name) {
  Node& node = hidden(sheet(parent, std::move(name)));
  auto& animator = node.add<Animator>();
  animator.state("Open", fadeIn(node, 0.25f));
  animator.state("Close", fadeOut(node, 0.2f));
  return animator;
}

DialogFrame dialogFrame(Node& parent, const DialogStyle& style) {
  Animator& animator = screenFrame(parent, style.name);
  Image& shade = backdrop(animator.node());
  shade.holdsSceneBehind = true;
  Node& dim = shade.node();
  Node& slab = panel(animator.node(), {.at = style.at, .size = style.size}).node();
  // Stays null without a title, so users of the frame must check it.
  Text* title = nullptr;
  if (!style.title.empty())
    title = &ribbon(slab, style.title,
                    {.size = {std::min(style.size.x - 340, 700.f), 0}, .anchor = anchor::top}, style.color);

  animator.state("Open", Clip{}
                             .add(allowInput(slab, true))
                             .alpha(dim, {{0, 0.01f}, {0.2f, 1}})
                             .add(fadeIn(slab, 0.14f))
                             .scale(slab, {{0, 0.8f}, {0.32f, 1, Ease::OutBack}}));
  // Presses stop at the very start, while the slab still takes 0.16 seconds to fade.
  animator.state("Close", Clip{}
                              .add(allowInput(slab, false))
                              .alpha(dim, {{0, 1}, {0.18f, 0.01f}})
                              .add(fadeOut(slab, 0.16f))
                              .scale(slab, {{0, 1}, {0.18f, 0.86f, Ease::InQuad}}));
  return {animator, slab, title};
}

}  // namespace kit
