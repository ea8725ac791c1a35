# From start-up to the activity map, into the face spa and out again, by the home button, by the back key and by
# the next button.
# Frame 0 is the first frame after launching finished. Positions are on the canvas, y up; the map and the spa
# squeeze their layers to 0.8 about y 512 (a layer point y shows at 512 + 0.8 (y - 512)).
40 tap 398 236              # splash play: the main menu 0.3 s after the release
250 tap 151 525             # Play: the map 1.5 s later through a 1.5 s round fade
540 tap 595 521             # the spa building (595, 523): a 1.0 s bounce, then a 1.5 s round fade
650 tap 68 978              # home during the entering fade: nothing
760 shot spa
800 tap 68 978              # home (68, 1095 in the layer): the click, 0.5 s later the 1.0 s round fade to the map
1100 tap 595 521            # the spa once more
1400 back                   # the back key, 3 s or more after the spa's build: a 1.0 s fade to the map
1500 shot map
1700 tap 595 521            # the spa a third time
1900 tap 704 978            # next (704, 1095 in the layer): the click, 0.5 s later the 1.0 s round fade to make-up
2100 shot makeup
