#pragma once

// Builds the achievement table afresh in the current language.
void AchievementsSetup();
