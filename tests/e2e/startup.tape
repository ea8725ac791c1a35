# Start-up through the splash. Frame 0 is the first frame after launching finished.
0 shot splash
5 back                      # handed to the Java side at once
10 callback ScaleMyView 89  # a banner squeeze while the splash runs
30 down 100 900
31 up 100 900               # released off the play button: nothing happens
# The squeeze pins the top edge, so the play button (398, 236) now shows at y = 1024 - 788 x 0.9 = 315.
40 tap 398 315              # play: down on 40, up on 41; the main menu 0.3 s after the release
42 back                     # input is off during the wait
45 tap 398 315
60 shot menu
