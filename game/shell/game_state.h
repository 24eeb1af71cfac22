// The situation for which a voice line is chosen.
#pragma once

enum class E_GameState : int { start = 0, game = 1, dress = 2, photo = 3 };
