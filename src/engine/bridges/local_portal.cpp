/*
 * Queues injected messages and turns them into portal events on Poll, oldest first; until a
 * callback is registered they stay queued.
 */
#include "engine/bridges/local_portal.h"

namespace eng {

void LocalPortal::Inject(const std::string& name, std::optional<std::string> json) {
  inbox_.push_back(Message{name, std::move(json)});
}

void LocalPortal::Poll(AsyncQueue& queue) {
  if (callback_.empty()) return;
  for (Message& message : inbox_) {
    AsyncEvent event;
    event.kind = AsyncKind::Portal;
    event.Set("callback", callback_).Set("name", std::move(message.name));
    // Without a body the field is left unset.
    if (message.json) event.Set("json", std::move(*message.json));
    queue.Push(std::move(event));
  }
  inbox_.clear();
}

}  // namespace eng
