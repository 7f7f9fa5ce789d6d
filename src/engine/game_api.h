/*
 * The helpers that concern the world call TheWorld() afresh and pass their arguments straight on,
 * so nothing is cached here and a result comes from whichever world is current at that moment.
 * Creation, queries, activation, scene control, input and random numbers share that path. Destroy
 * and the two type tests instead work directly on the instance they are given.
 */
#pragma once
// Game code reads like its scripts: free functions that act on the current world.
#include <initializer_list>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/draw.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace eng {

template <class T>
T& Create(double x, double y) {
  return TheWorld().Create<T>(x, y);
}
template <class T>
T& Create(double x, double y, double depth) {
  return TheWorld().Create<T>(x, y, depth);
}
inline void Destroy(Instance& inst) { inst.Destroy(); }

// T has to be written out at the call, as only F can be deduced. std::forward hands on a named
// callable as itself, so this layer makes no copy of the state it gathers.
template <class T, class F>
void ForEach(F&& f) {
  TheWorld().ForEach<T>(std::forward<F>(f));
}
template <class T>
int Count() {
  return TheWorld().Count<T>();
}
template <class T>
T* First() {
  return TheWorld().First<T>();
}
template <class T>
bool Exists() {
  return TheWorld().Exists<T>();
}
template <class T>
T* Nearest(double x, double y) {
  return TheWorld().Nearest<T>(x, y);
}
template <class T>
T* Farthest(double x, double y) {
  return TheWorld().Farthest<T>(x, y);
}
template <class T>
T* At(double x, double y) {
  return TheWorld().At<T>(x, y);
}
template <class T>
T* Overlapping(Instance& inst) {
  return TheWorld().Overlapping<T>(inst);
}
template <class T>
T* Overlapping(Instance& inst, double x, double y) {
  return TheWorld().Overlapping<T>(inst, x, y);
}
template <class T>
T* Overlapping(const Shape& area) {
  return TheWorld().Overlapping<T>(area);
}
template <class T, class F>
void ForEachOverlapping(Instance& inst, F&& f) {
  TheWorld().ForEachOverlapping<T>(inst, std::forward<F>(f));
}
template <class T, class F>
void ForEachOverlapping(const Shape& area, F&& f) {
  TheWorld().ForEachOverlapping<T>(area, std::forward<F>(f));
}

// Family test: T or one of its children.
template <class T>
bool IsA(const Instance& inst) {
  return IsKindOf<T>(inst);
}
// For a polymorphic instance, typeid of the reference gives the run-time type, so a child of T
// fails here although IsA accepts it.
template <class T>
bool IsExactly(const Instance& inst) {
  return typeid(inst) == typeid(T);
}

template <class... Keep>
void DeactivateAllExcept() {
  TheWorld().DeactivateAllExcept<Keep...>();
}
template <class T>
void Activate() {
  TheWorld().Activate<T>();
}
inline void ActivateAll() { TheWorld().ActivateAll(); }

inline void GotoScene(const std::string& name) { TheWorld().GotoScene(name); }
inline void RestartScene() { TheWorld().RestartScene(); }
// Bind the result to a View& to change the world's own view; a plain auto would edit a copy.
inline View& SceneView() { return TheWorld().view(); }
inline void EndGame() { TheWorld().EndGame(); }
inline const InputState& Input() { return TheWorld().input(); }

inline double Random(double n) { return TheWorld().random().Random(n); }
inline std::int64_t IRandom(std::int64_t n) { return TheWorld().random().IRandom(n); }
inline double RandomRange(double a, double b) { return TheWorld().random().RandomRange(a, b); }
inline std::int64_t IRandomRange(std::int64_t a, std::int64_t b) { return TheWorld().random().IRandomRange(a, b); }
// T is deduced from the braces, so the options must share one type: Choose({1, 2}) compiles,
// Choose({1, 2.5}) does not.
template <class T>
T Choose(std::initializer_list<T> options) {
  return TheWorld().random().Choose(options);
}

}  // namespace eng
