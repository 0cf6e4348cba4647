/*
 * Holds the installed plug-ins by class name and carries their answers back to SDKManager. The
 * typed templates in the header end in the two functions here, which see only the Plugin base.
 */
#include "services/device/plugins.h"

#include <map>

#include "core/json/json_value.h"
#include "framework/scheduling/scheduler.h"
#include "platform/device/device_info.h"
#include "services/device/sdk_manager.h"

namespace {

struct InstalledPlugins {
  // The transparent comparison lets Find look up a string_view without building a string.
  std::map<std::string, std::shared_ptr<Plugin>, std::less<>> byClass;
};

}  // namespace

void Plugin::Answer(std::string tag, int code, std::string data) {
  const JsonValue answer = JsonValue::Object{{"tag", std::move(tag)}, {"code", code}, {"data", std::move(data)}};
  // The JSON is built now and owned by the task, so nothing of the plug-in has to live until the
  // next frame. The delay also means that a handler never runs inside the call that caused the
  // answer.
  SchudleManger::I().NextFrame([json = answer.ToJson()] { SDKManager::I().AndroidToGame(json); });
}

void Plugins::Install(std::string_view className, std::shared_ptr<Plugin> plugin) {
  // A null plug-in stays as an entry with a null pointer, which Find returns just as it does for
  // an unknown class.
  RunState<InstalledPlugins>().byClass[std::string(className)] = std::move(plugin);
}

std::shared_ptr<Plugin> Plugins::Find(std::string_view className) {
  const auto& installed = RunState<InstalledPlugins>().byClass;
  const auto found = installed.find(className);
  return found != installed.end() && DeviceInfo::IsMobile() ? found->second : nullptr;
}
