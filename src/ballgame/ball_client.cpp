/*
 * Buffers the match's events into the online client's outgoing frame. The senders do nothing in
 * local play or on the partner's machine, so match code can call them without checking.
 */
#include "ballgame/ball_client.h"

#include "ballgame/ball_mode.h"
#include "ballgame/client.h"

namespace {

using namespace net_action;

// The server's client, which alone tells the partner how the match goes.
Client* ServingClient() {
  Client* client = TheClient();
  return client && client->isServer ? client : nullptr;
}

}  // namespace

std::optional<bool> BallClientIsServer() {
  const Client* client = TheClient();
  if (!client) return std::nullopt;
  return client->isServer;
}

void MpEventButtonClicked(int buttonId) {
  if (Client* client = ServingClient()) BufferAction(client->send.frame, kButton, buttonId, 0);
}

void MpEventPointScored() {
  Client* client = ServingClient();
  const BallMode* mode = TheBallMode();
  if (!client || !mode) return;
  // Sends totals, not the gain: at 3 to 2 the partner gets 3 for slot 0 and 2 for slot 1.
  BufferAction(client->send.frame, kScore, 0, mode->p1score);
  BufferAction(client->send.frame, kScore, 1, mode->p2score);
}

void MpVolleyballRestart() {
  if (Client* client = ServingClient()) BufferAction(client->send.frame, kStart, 0, 0);
}
