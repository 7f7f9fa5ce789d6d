#include "progress/achievement_widgets.h"

#include "core/ids.h"
#include "core/startup/scenes.h"

void ShowAchievements() {
  if (!SceneIs(kRoomGame) && !eng::Exists<WidgetAchievementBar>()) eng::Create<WidgetAchievementBar>(0, 0);
}

void HideAchievementBars() {
  eng::ForEach<WidgetAchievementBar>([](WidgetAchievementBar& bar) { bar.hide = true; });
}
