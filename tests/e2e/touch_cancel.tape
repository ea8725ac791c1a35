# A touch the system interrupts (an incoming call, say) takes the release path in the salon and in the spa.
# Frame 0 is the first frame after launching finished; positions are on the canvas, y up.
40 tap 398 236              # splash play
250 tap 151 525             # Play: the map
540 tap 374 323             # the hair salon, built at 600; its entry lock ends at 720
760 tap 718 250             # next page: the dryer is held
800 down 300 650            # the dryer blows while the finger is down
810 move 320 650
820 cancel 320 650          # interrupted: the dryer's sounds stop as when the finger lifts
900 tap 70 966              # home: the map
1200 tap 595 521            # the spa, built at 1260; input on at 1352
1400 down 605 108           # the shower (605, 7 in the spa's layer), its loop starts
1401 move 500 582.4         # over the face (500, 600)
1410 cancel 500 582.4       # interrupted: the loop stops and the shower glides back to its icon
1450 down 605 108           # back on its icon, so it is picked again
1451 up 605 108
1460 shot spa
