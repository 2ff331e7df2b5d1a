// Page functions the game's libraries call without saying so: SDL's audio resumes the page's
// sound on the player's first touch and its timers call back into the game. Emscripten's own SDL
// port would add them; the game's SDL is built from Debian's sources instead. The game's own
// page functions (EM_JS) hand texts to the game with stringToNewUTF8.
mergeInto(LibraryManager.library, {
  hatchverse_sdl_page_functions__deps: ["$autoResumeAudioContext", "$dynCall", "$stringToNewUTF8"],
  hatchverse_sdl_page_functions: function () {},
});
