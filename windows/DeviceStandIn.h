#pragma once

// What the recipe data module needs of the device object until the device
// link takes its place: an object whose transport stays closed until the main
// window connects. Nothing touches the device at start-up.
class DeviceStandIn {
 public:
  DeviceStandIn() = default;
  bool TransporteAberto() const { return false; }
};
