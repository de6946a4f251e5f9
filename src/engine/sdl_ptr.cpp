/*
 * Pairs each SDL object type with its own destroy call; the definitions sit here because only this
 * side includes SDL's header.
 */
#include "engine/sdl_ptr.h"

#include <SDL.h>

namespace tavo {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

}  // namespace tavo
