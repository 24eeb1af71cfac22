// The eyelash shapes of the eyelash scroll: style n is drawn with "Sprite/Lashes/lashes_<n>" for every n
// that has that picture (counting from 0 until the first one missing); other styles keep the roster's.
#pragma once
#include <string>
#include <vector>

std::vector<std::string> WithItemLashStyles(std::vector<std::string> _roster);
