#pragma once

namespace driftshot {

/// A number that several objects share.
struct FloatVariable {
  void SetValue(float value) { Value = value; }
  void SetValue(const FloatVariable& value) { Value = value.Value; }
  void ApplyChange(float amount) { Value += amount; }
  void ApplyChange(const FloatVariable& amount) { Value += amount.Value; }

  float Value = 0.f;
};

}  // namespace driftshot
