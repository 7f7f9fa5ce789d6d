/*
 * Carries outside results into the frame loop: a producer fills an event by chained Set calls and
 * pushes it, and the loop drains the whole batch. A field holds a number or a text, and asking for
 * the other type gives the fallback, not a conversion.
 */
#include "engine/async.h"

namespace eng {

AsyncEvent& AsyncEvent::Set(const std::string& key, double value) {
  fields[key] = value;
  return *this;
}

AsyncEvent& AsyncEvent::Set(const std::string& key, std::string value) {
  fields[key] = std::move(value);
  return *this;
}

bool AsyncEvent::Has(const std::string& key) const { return fields.count(key) != 0; }

double AsyncEvent::Number(const std::string& key, double fallback) const {
  auto it = fields.find(key);
  if (it == fields.end()) return fallback;
  if (const double* d = std::get_if<double>(&it->second)) return *d;
  return fallback;
}

std::string AsyncEvent::Text(const std::string& key, const std::string& fallback) const {
  auto it = fields.find(key);
  if (it == fields.end()) return fallback;
  if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

void AsyncQueue::Push(AsyncEvent event) {
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

std::vector<AsyncEvent> AsyncQueue::Drain() {
  std::lock_guard lock(mutex_);
  std::vector<AsyncEvent> out;
  // The swap empties the queue under a short lock, so events are handled after its release and a
  // handler may push more.
  out.swap(events_);
  return out;
}

}  // namespace eng
