#pragma once

#include <string>

/// Tells a scene who asked for it.
using CallerTag = std::string;

/// The cold start.
inline constexpr char AppLaunch[] = "AppLaunch";
/// Every other way to a scene.
inline constexpr char kFromMainScene[] = "MainScene";
