# From start-up through the splash, the main menu (toggles, background and back, the language popup and a pick,
# share, the back key), Play into the activity map, and home to the main menu again.
# Frame 0 is the first frame after launching finished. Positions are on the canvas, y up; the menu and the map
# squeeze their layer to 0.8 about y 512, so a layer point y shows at 512 + 0.8 (y - 512).
40 tap 398 236              # splash play: the main menu comes 0.3 s after the release (frame 59)
# Main menu, entered on 59: input counts from 240 (3 s after its first frame).
100 tap 60 117              # music toggle during the entry lock: nothing
250 tap 60 117              # music toggle (layer y 18.22): music off
260 tap 60 978              # effects toggle (layer y 1094.26): effects off, its click at volume 0
280 tap 60 978              # effects on again
290 background
295 foreground              # the music stays muted, the effects come back
300 tap 60 887              # language button (layer y 980.43): the popup opens
330 tap 380 730             # French (popup button 1 at 380, 740 + 44 in the layer): rebuilt 0.1 s after the release
360 shot menu_french
# The rebuilt menu came in on 337: input counts from 518.
530 tap 60 299              # share (layer y 246.22): capture, then the share sheet
750 back                    # handed to the Java side
980 tap 151 525             # Play: the burst at once, the map 1.5 s later through a 1.5 s round fade
1200 shot map
1270 tap 60 962             # the map's home button (60, 1074): a 1.0 s bounce, then the round fade to the menu
1500 shot menu_again
