#include "framework/components.h"

#include "framework/tutorial/tutorial.h"
#include "platform/layout/component_table.h"

void AddFrameworkComponents(ComponentTable& table) { table.Add<TouristGuideUICtrl>("TouristGuideUICtrl"); }
