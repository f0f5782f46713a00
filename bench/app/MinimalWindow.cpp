// The yardstick of the start-up benchmark: the least an SDL2 program does to show what our game shows
// first, a borderless window over the work area, painted and presented through its window surface. It
// runs until it is asked to close (SIGTERM, the window's close request or Alt+X).
#include <SDL2/SDL.h>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("minimal window: %s", SDL_GetError());
        return 1;
    }
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) {
        SDL_GetDisplayBounds(0, &area);
    }
    SDL_Window* window =
        SDL_CreateWindow("minimal", area.x, area.y, area.w, area.h, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (surface == nullptr) {
        SDL_Log("minimal window: %s", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 40, 90, 160));
    SDL_UpdateWindowSurface(window);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0;) {
        const bool altX = event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_x &&
                          (event.key.keysym.mod & KMOD_ALT) != 0;
        if (event.type == SDL_QUIT || altX) {
            break;
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
