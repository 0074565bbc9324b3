#include "scene/Scene.h"

#include "scene/Stage.h"

void buildScene(Node& root) { const Stage stage{root}; }
