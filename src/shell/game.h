// The one way into the game, shared by the program that players start and by the test driver.
#pragma once

/// Among the shipped files.
inline constexpr char kWindowIcon[] = "CommonAssets/Sprite/Icon/Window.png";

/// Makes every layer's components known to layouts, and fills the hooks between the layers.
void PrepareGame();

/// Prepares the game and opens its launch scene. The data folder and the settings must be in place.
void StartGame();
