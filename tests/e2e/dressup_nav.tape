# From start-up to the activity map, into the wardrobe and out by the back key, then in again and out by home.
# Frame 0 is the first frame after launching finished; positions are on the canvas, y up. The map and the wardrobe
# squeeze their layers to 0.8 about y 512 (a layer point y shows at 512 + 0.8 (y - 512)).
40 tap 398 236              # splash play: the main menu 0.3 s after the release
250 tap 151 525             # Play: the map 1.5 s later through a 1.5 s round fade
540 tap 552 719             # the dress-up building (552, 771): a bounce, then a 1.5 s round fade
700 back                    # the back key before its listener (3.0 s after the build): nothing
760 shot dressup
800 back                    # the back key: every effect stops, a 1.0 s fade to the map
1000 tap 552 719            # the dress-up building again (the map's input counts from 3 s after its build)
1200 tap 48 982             # home (48, 1100): the click and a 1.0 s fade to the map
1300 shot map
