/*
 * Maps each key to its waiting save and schedules one run per key, which takes the save out of the
 * map.
 */
#include "data/store/pending_saves.h"

#include <map>
#include <string>

#include "core/run_state.h"
#include "framework/scheduling/scheduler.h"
#include "platform/scene/log.h"

namespace PendingSaves {
namespace {

struct Waiting {
  std::map<std::string, Callback<>, std::less<>> saves;
};

auto& Saves() { return RunState<Waiting>().saves; }

void Run(const std::string& key) {
  // Taken out before it runs, so that a save may request its own key again. A tick that comes
  // after Cancel or Flush finds nothing and does nothing.
  if (const auto entry = Saves().extract(key)) Log::Protect("Saving " + key, entry.mapped());
}

}  // namespace

void Request(std::string_view key, Callback<> save) {
  if (const auto pending = Saves().find(key); pending != Saves().end()) {
    pending->second = std::move(save);
    return;
  }
  Saves().emplace(key, std::move(save));
  SchudleManger::I().NextFrame([key = std::string(key)] { Run(key); });
}

void Cancel(std::string_view key) { Saves().erase(std::string(key)); }

void Flush() {
  while (!Saves().empty()) Run(std::string(Saves().begin()->first));
}

}  // namespace PendingSaves
