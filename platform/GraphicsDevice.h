#pragma once
#include <string>

// Whether the devices folder (/dev) holds a graphics device that a GPU renderer could run on: a DRM
// render node or card, or an NVIDIA device.
bool HasGraphicsDevice(const std::string& devices);
