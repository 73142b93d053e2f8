#pragma once
// What the command line drives: the game (or, until it exists, the test card), seen through the
// few things the tools need.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/bot.h"
#include "app/options.h"
#include "platform/runtime.h"

namespace dusk {

class GameHost {
 public:
  virtual ~GameHost() = default;
  // Puts the program on the stage; its first frame runs.
  virtual void boot() = 0;
  virtual Container& root() = 0;
  virtual std::optional<std::string> field(std::string_view name) const = 0;
  virtual bool isField(std::string_view name) const = 0;
  virtual KeyValueStore* save() = 0;
  // A run is going on (the game is not over and not in the shell).
  virtual bool runInProgress() const = 0;
  // Objects that start-up will make (the pools: "landScape0", "enemy14", ...).
  virtual bool objectAppearsLater(std::string_view path) const = 0;
  // Stage px from the horse's front to the end of the platform under it; none outside a run.
  virtual std::optional<double> groundLeftAhead() const = 0;
  // The nearest unhit foe just ahead of the horse (within 350 px); none outside a run.
  virtual std::optional<FoeInView> foeAhead() const = 0;
  virtual bool riderGrounded() const = 0;
  virtual double riderSpeed() const = 0;
  // The fight as the bot sees it: the lance, the shield and the foes in play.
  virtual void sightFight(FightView&) const {}
  // The dragon form as the bot sees it.
  virtual void sightFlight(FlightSight&) const {}
  // A cave as the bot sees it.
  virtual void sightCave(CaveSight&) const {}
  // A hash of every field of the game.
  virtual uint64_t fieldsHash() const = 0;
};

namespace sound {
class SoundBank;
}
// `sounds` may be null: the game then plays quiet stand-ins.
std::unique_ptr<GameHost> makeGameHost(Runtime& runtime, const Options& options,
                                       const sound::SoundBank* sounds = nullptr);

class Bot;
// One frame of the bot's play: it is shown where the controls that move the game on are.
void botStep(Bot& bot, Runtime& runtime, GameHost& host);

}  // namespace dusk
