# The whole game in one run: from the splash and the main menu to the map, into the hair salon, and on by each next
# button through the face spa, the make-up table and the dress-up wardrobe to the photo booth, where a photo is
# saved and the camera takes a picture. Frame 0 is the first frame after launching finished; positions are on the
# canvas, y up. Every screen but the salon squeezes its layer to 0.8 about y 512 (a layer point y shows at
# 512 + 0.8 (y - 512)); the next buttons stand in the top row, raised by the tall offset.
40 tap 398 236              # splash play: the main menu 0.3 s after the release
250 tap 151 525             # Play: the map 1.5 s later through a 1.5 s round fade
540 tap 374 323             # the hair-salon building: built at 600, in at 692
760 shot salon
800 tap 700 966             # the salon's next (700.45, 966.24): 0.5 s later a 1.5 s fade to the spa, built at 830
1000 shot spa
1050 tap 704 978            # the spa's next (704, 1095 in the layer): 0.5 s later a 1.0 s fade to make-up
1250 shot makeup
1350 tap 708 979            # make-up's next (708, 1096 in the layer): a 1.0 s fade to dress-up
1700 shot dressup
1750 tap 718 982            # dress-up's next (718, 1099 in the layer), past its 5.5 s lock: a 1.5 s fade
2100 shot photo
2200 tap 703 295            # save: the capture, the popup 0.1 s later, the framed picture, then the gallery
2300 shot saved
2500 tap 139 808            # the popup's close button
2700 tap 703 191            # camera: the cut-out, the camera takes its picture at once, the popup
2800 shot camera
