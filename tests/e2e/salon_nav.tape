# From start-up to the activity map, into the hair salon and out again, by the home button and by the back key.
# Frame 0 is the first frame after launching finished. Positions are on the canvas, y up; the map squeezes its
# layer to 0.8 about y 512 (a layer point y shows at 512 + 0.8 (y - 512)); the salon's own layer is not squeezed.
40 tap 398 236              # splash play: the main menu 0.3 s after the release
250 tap 151 525             # Play: the map 1.5 s later through a 1.5 s round fade
# The map's input counts from 3 s after its build.
540 tap 374 323             # the hair-salon building (374, 276): a 1.0 s bounce, then a 1.5 s round fade
700 tap 70 966              # home during the salon's 2 s entry lock: nothing
760 shot salon
800 tap 70 966              # home (70, 966.24): the click, 0.5 s later the 1.0 s round fade to the map
# The map again; into the salon once more.
1100 tap 374 323
1400 back                   # the back key, 3 s or more after the salon's build: a 1.0 s fade to the map
1500 shot map
