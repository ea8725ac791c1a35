# From start-up to the activity map, into the photo booth: two background changes, a saved photo closed by its
# button, a camera picture closed by its button, a mirror, a drag, and out by the back key. Frame 0 is the first
# frame after launching finished; positions are on the canvas, y up. The map and the booth squeeze their layers to
# 0.8 about y 512 (a layer point y shows at 512 + 0.8 (y - 512)).
40 tap 398 236              # splash play: the main menu 0.3 s after the release
250 tap 151 525             # Play: the map 1.5 s later through a 1.5 s round fade
540 tap 316 810             # the photo building (316, 884): a 1.0 s bounce, then a 1.5 s round fade
# The booth is built at 600; its fade ends at 692 and its own lock at 3.0 s.
800 tap 703 399             # next background (703, 371): 2
840 tap 703 399             # and 3
900 tap 703 295             # save (703, 241): the capture, 0.1 s later the popup; a compliment of the first list
960 shot photo-popup
1000 tap 139 808            # the popup's close button (50, 972 in the frame, which stands at 0.79 x 0.8)
1200 tap 703 191            # camera (703, 111): the cut-out, the camera takes its picture at once
1260 shot camera-popup
1300 tap 74 898             # the camera popup's close button (50, 992 in the frame): it slides away, 2 s lock
1500 tap 363 505            # the body: mirrored
1600 down 400 262           # the body's legs (400, 200), below the drag band: mirrored back, armed
1601 move 420 350
1602 move 450 438           # (450, 420) in the band: the girl moves by (50, 20), the buttons hide
1603 up 450 438             # the buttons come back
1660 shot posed
1700 back                   # the back key: every effect stops, a 1.5 s fade to the map
1900 shot map
