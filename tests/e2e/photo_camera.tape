# The photo booth's camera when it waits for the player (played with --camera wait): the first time the player comes
# back without a picture, the second time the camera takes one. Positions are on the canvas, y up; the booth
# squeezes its layer to 0.8 about y 512.
40 tap 398 236              # splash play
250 tap 151 525             # Play: the map
540 tap 316 810             # the photo building: the booth is built at 600
800 tap 703 191             # camera: the cut-out, the camera opens and waits; the poll runs
900 camera empty            # back without a picture: the buttons and the banner come back, the poll goes on
1000 tap 703 191            # camera again
1100 camera take            # the picture is written and CamaraCallback comes: the popup on the next poll
1160 shot camera-picture
1200 camera take            # no camera waits any more: one log line
