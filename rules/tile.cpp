#include "rules/tile.hpp"
