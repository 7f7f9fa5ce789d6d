/*
 * Keeps the scenes in a list and moves the world between them by index, where a negative current_
 * means that no scene has started. StartScene changes scene at once, while GotoScene and
 * RestartScene only leave an index in pendingScene_ for the frame step, so the last request of a
 * frame wins. ChangeScene does the work for both paths.
 */
#include "engine/log.h"
#include "engine/world.h"

namespace eng {

void World::AddScene(Scene scene) {
  if (scene.width <= 0) scene.width = options_.sceneWidth;
  if (scene.height <= 0) scene.height = options_.sceneHeight;
  // Comes after the scene's own size is filled in, so a scene given with no sizes gets a view as
  // large as the default scene.
  if (scene.view.w <= 0) scene.view.w = scene.width;
  if (scene.view.h <= 0) scene.view.h = scene.height;
  const int existing = FindScene(scene.name);
  if (existing >= 0) {
    LogWrite("scene: replacing scene " + scene.name);
    // Replaced in place, so indices held in current_ and pendingScene_ still point at the same
    // name.
    scenes_[existing] = std::move(scene);
    return;
  }
  scenes_.push_back(std::move(scene));
}

int World::FindScene(const std::string& name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool World::StartScene(const std::string& name) {
  const int index = FindScene(name);
  if (index < 0) {
    LogWrite("scene: no scene named " + name);
    return false;
  }
  // The first scene already sees what is plugged in and held (the pads above all).
  if (current_ < 0) PollInput();
  ChangeScene(index);
  return true;
}

void World::GotoScene(const std::string& name) {
  const int index = FindScene(name);
  if (index < 0) {
    LogWrite("scene: no scene named " + name + "; staying");
    return;
  }
  pendingScene_ = index;
}

void World::RestartScene() {
  if (current_ >= 0) pendingScene_ = current_;
}

float World::SceneWidth() const { return current_ < 0 ? options_.sceneWidth : scenes_[current_].width; }
float World::SceneHeight() const { return current_ < 0 ? options_.sceneHeight : scenes_[current_].height; }

void World::ChangeScene(int index) {
  if (current_ >= 0) {
    RunPhase("OnSceneEnd", [](Instance& i) { i.OnSceneEnd(); });
    // Left behind without destroy handlers; only their clean-up runs.
    Guarded("OnCleanUp", [this] {
      // Goes by index up to a count taken beforehand: a clean-up handler may create instances,
      // which can grow all_, and those are not visited.
      for (std::size_t i = 0, n = all_.size(); i < n; ++i) {
        Instance& inst = *all_[i];
        if (inst.persistent || inst.destroyed_) continue;
        FreeSlot(inst);
        RunningNow(&inst);
        inst.OnCleanUp();
      }
    });
    Sweep();
  }
  // Set before the creation code runs, so SceneWidth and SceneHeight already answer for the new
  // scene there. OnSceneStart comes last and so reaches persistent instances and newly created
  // ones alike.
  current_ = index;
  backend_.renderer().SceneChanged();
  view_ = scenes_[index].view;
  if (scenes_[index].create) Guarded("scene creation code", [&] { scenes_[index].create(*this); });
  Sweep();
  RunPhase("OnSceneStart", [](Instance& i) { i.OnSceneStart(); });
}

}  // namespace eng
