#pragma once
#include <cstdint>

// The state of an output's LED.
enum class TvqLedStatus : std::uint8_t {
  vqStatusOn = 0,
  vqStatusOff = 1,
  vqStatusInactive = 2,
  vqStatusUnused = 3,  // no LED while the control is enabled
};

inline TvqLedStatus vqStatusBool(bool on) {
  return on ? TvqLedStatus::vqStatusOn : TvqLedStatus::vqStatusOff;
}
