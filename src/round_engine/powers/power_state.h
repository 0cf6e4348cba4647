// The stages that the round's power goes through.
#pragma once

enum class PowerState {
  None,
  Charging,
  PowerUp,  ///< Fully charged and ready to fire.
  Cooling,
  NoPower,  ///< The player owns none.
};

enum class PowerCoolType { Normal, Rapid };
