#include "shell/desktop/device_prompt.h"

#include <utility>

#include "framework/screens/ui_manager.h"
#include "platform/assets/assets.h"
#include "platform/assets/layout_template.h"
#include "platform/scene/properties.h"
#include "ui/dialogs/dialog.h"

void DevicePrompt::Describe(Properties& properties) { properties("panel", panel_); }

Handle<Node> DevicePrompt::Instantiate(std::string_view layout) {
  const auto loaded = Assets::Load<LayoutTemplate>(layout);
  return loaded ? loaded->Instantiate(UIManager::UIRoot()) : nullptr;
}

void DevicePrompt::OnStart() { DialogPanel::Open(panel_); }

bool DevicePrompt::Dismiss() {
  if (std::exchange(isDismissed_, true)) return false;
  DialogPanel::Close(panel_);
  Owner()->DestroyAfter(Dialog::kCloseSeconds);
  return true;
}
