#pragma once

// The fight is over: every wolf sheds its hat and stuck item, and the plain ones still
// standing (a pogo wolf once off its stick) dance, stepping back from the pig.
void EnemyVictoryDance();
