#pragma once
// Reading network frames that came from another machine: every length, id, number and text is
// checked before anything acts on it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "ballgame/net/net_frame.h"

// What a frame's messages are handed to. Texts point into the received bytes.
class NetMessageSink {
 public:
  virtual ~NetMessageSink() = default;
  virtual void OnGreeting(int /*slot*/, std::string_view /*outfit*/) {}
  virtual void OnAction(int /*action*/, int /*code*/, int /*value*/) {}
  virtual void OnPoke() {}
  virtual void OnInput(int /*actionCode*/) {}
  virtual void OnBall(int /*index*/, int /*x*/, int /*y*/, int /*direction*/, int /*speed*/) {}
  virtual void OnSetup(const NetSetup& /*setup*/, std::string_view /*level*/) {}
  // The raw-socket server's messages; a client's own to the server come without an id (0).
  virtual void OnPlayerList(std::uint64_t /*myId*/, std::span<const NetPlayerEntry> /*players*/) {}
  virtual void OnPosition(std::uint64_t /*id*/, int /*x*/, int /*y*/, int /*dir*/, int /*hSpeed*/, int /*vSpeed*/) {}
  virtual void OnOutfit(std::uint64_t /*id*/, std::string_view /*kind*/) {}
};

// Who a frame came by, which settles the messages it may hold.
enum class NetRoute {
  Lobby,       // the other member of a Steam lobby: the match's messages
  FromServer,  // the raw-socket server to a client: player list, positions and outfits, ids first
  ToServer,    // a raw-socket client to the server: its position and outfit, no ids, and pokes
};

// How reading a frame ended.
enum class NetRead {
  Whole,       // every message was read
  Refused,     // the length does not match what came, or is out of range: nothing was read
  Stopped,     // an unknown id or a cut message: what came before it was carried out
};

// Reads one frame of `bytes` (all that was received) from a receive buffer of `bufferSize`.
// The frame is read only when 3 <= its length == the bytes received <= `bufferSize`. Messages
// the route does not carry, and messages with values outside their ranges (an input code
// other than 37-40, a slot other than 0 or 1, settings no menu offers, an unknown level), are
// skipped; an unknown id (0 too) or a message cut by the frame's end drops the rest.
NetRead NetFrameRead(std::span<const std::uint8_t> bytes, std::size_t bufferSize, NetRoute route, NetMessageSink& sink);
