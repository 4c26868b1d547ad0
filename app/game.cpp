/*
 * Builds the root, passing it a callback that makes the screens on it and keeps them.
 */
#include "app/game.hpp"

#include "app/screens.hpp"

namespace rumika {

Game::Game(const Services& services)
    : root(services, [this](Clip& parent) {
        screens = std::make_unique<Screens>(parent);
        return screens->elements();
      }) {}

// Stands here because deleting Screens needs its full definition, which the header lacks.
Game::~Game() = default;

}  // namespace rumika
