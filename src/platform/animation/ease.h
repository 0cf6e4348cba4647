// Easing curves, which turn the share of time that has passed into the share of the way that is covered.
#pragma once

#include "core/enum_names.h"

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

constexpr auto NamesOf(Ease) {
  return NameTable<Ease>({
      {Ease::Linear, "Linear"},
      {Ease::InSine, "InSine"},
      {Ease::OutSine, "OutSine"},
      {Ease::InOutSine, "InOutSine"},
      {Ease::InQuad, "InQuad"},
      {Ease::OutQuad, "OutQuad"},
      {Ease::InOutQuad, "InOutQuad"},
      {Ease::InCubic, "InCubic"},
      {Ease::OutCubic, "OutCubic"},
      {Ease::InOutCubic, "InOutCubic"},
      {Ease::InQuart, "InQuart"},
      {Ease::OutQuart, "OutQuart"},
      {Ease::InOutQuart, "InOutQuart"},
      {Ease::InExpo, "InExpo"},
      {Ease::OutExpo, "OutExpo"},
      {Ease::InOutExpo, "InOutExpo"},
      {Ease::InCirc, "InCirc"},
      {Ease::OutCirc, "OutCirc"},
      {Ease::InOutCirc, "InOutCirc"},
      {Ease::InBack, "InBack"},
      {Ease::OutBack, "OutBack"},
      {Ease::InOutBack, "InOutBack"},
      {Ease::InElastic, "InElastic"},
      {Ease::OutElastic, "OutElastic"},
      {Ease::InOutElastic, "InOutElastic"},
      {Ease::InBounce, "InBounce"},
      {Ease::OutBounce, "OutBounce"},
      {Ease::InOutBounce, "InOutBounce"},
  });
}

/// Exactly 0 up to `time` 0 and exactly 1 from `time` 1 on. In between, Back and Elastic overshoot that range.
float Eased(Ease ease, float time);
