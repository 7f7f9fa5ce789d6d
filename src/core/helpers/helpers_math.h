#pragma once

// Angles in degrees, counter-clockwise, 0 pointing right; horizontal directions are 1 (right)
// and -1 (left). Trigonometry, distances and clamping come from engine/math.h.

// 0 <= result < 360 (-30 gives 330, 720 gives 0).
double NormalizedAngle(double angle);

// -1 when the angle points left (strictly between 90 and 270), else 1.
int DirFromAngle(double angle);

bool DirectionUp(double angle);
bool DirectionDown(double angle);
bool DirectionLeft(double angle);
bool DirectionRight(double angle);

// Which way to turn from one angle to the other along the shorter arc (1 or -1); the angles are
// taken as given, not normalised, and a tie (equal or half a turn apart) turns by 1.
int AngleDirection(double from, double to);

// The direction after bouncing off a surface lying at `surface` degrees.
double BounceOffAngle(double direction, double surface);

// 1 when x1 lies left of x2, else -1 (equal positions give -1).
int DirFromDistance(double x1, double x2);
int Dir(double x1, double x2);

double Dist(double a, double b);

// Moves value toward target by step without passing it.
double reach(double value, double target, double step);
