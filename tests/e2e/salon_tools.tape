# Every tool once, in the salon: into the salon from the map as in salon_nav.tape, then each tool and two colour
# bottles taken from the panel (taps on their resting places, page arrows at (718, 250)) and dragged across the
# hair. Frame 0 is the first frame after launching finished; positions are on the canvas, y up.
40 tap 398 236              # splash play
250 tap 151 525             # Play: the map
540 tap 374 323             # the hair-salon building; the salon is built at 600, its entry lock ends at 720
800 down 150 700          # shampoo (held from the start): a stroke across the hair
801 move 180 700
802 move 210 700
803 move 240 700
804 move 270 700
805 move 300 700
806 move 330 700
807 move 360 700
808 move 390 700
809 move 420 700
810 move 450 700
811 move 480 700
812 move 510 700
813 move 540 700
814 move 570 700
815 move 600 700
816 move 630 700
817 up 630 700
847 tap 350 120          # towel
877 down 150 700          # towel: a stroke across the hair
878 move 180 700
879 move 210 700
880 move 240 700
881 move 270 700
882 move 300 700
883 move 330 700
884 move 360 700
885 move 390 700
886 move 420 700
887 move 450 700
888 move 480 700
889 move 510 700
890 move 540 700
891 move 570 700
892 move 600 700
893 move 630 700
894 up 630 700
924 tap 576 191          # shower (its anchor is low right)
954 down 270 700          # shower, spraying 120 left of the finger: a stroke across the hair
955 move 300 700
956 move 330 700
957 move 360 700
958 move 390 700
959 move 420 700
960 move 450 700
961 move 480 700
962 move 510 700
963 move 540 700
964 move 570 700
965 move 600 700
966 move 630 700
967 move 660 700
968 move 690 700
969 move 720 700
970 move 750 700
971 up 750 700
1001 tap 718 250          # next page: the dryer is held
1031 down 150 700          # dryer: a stroke across the hair
1032 move 180 700
1033 move 210 700
1034 move 240 700
1035 move 270 700
1036 move 300 700
1037 move 330 700
1038 move 360 700
1039 move 390 700
1040 move 420 700
1041 move 450 700
1042 move 480 700
1043 move 510 700
1044 move 540 700
1045 move 570 700
1046 move 600 700
1047 move 630 700
1048 up 630 700
1078 tap 385 157          # hair oil (the tap's touch blows the dryer and stops it)
1108 down 150 700          # hair oil: a stroke across the hair
1109 move 180 700
1110 move 210 700
1111 move 240 700
1112 move 270 700
1113 move 300 700
1114 move 330 700
1115 move 360 700
1116 move 390 700
1117 move 420 700
1118 move 450 700
1119 move 480 700
1120 move 510 700
1121 move 540 700
1122 move 570 700
1123 move 600 700
1124 move 630 700
1125 up 630 700
1155 tap 575 140          # comb
1185 down 150 700          # comb: a stroke across the hair
1186 move 180 700
1187 move 210 700
1188 move 240 700
1189 move 270 700
1190 move 300 700
1191 move 330 700
1192 move 360 700
1193 move 390 700
1194 move 420 700
1195 move 450 700
1196 move 480 700
1197 move 510 700
1198 move 540 700
1199 move 570 700
1200 move 600 700
1201 move 630 700
1202 up 630 700
1232 tap 718 250          # next page: the scissor is held
1262 down 150 700          # scissor: a stroke across the hair
1263 move 180 700
1264 move 210 700
1265 move 240 700
1266 move 270 700
1267 move 300 700
1268 move 330 700
1269 move 360 700
1270 move 390 700
1271 move 420 700
1272 move 450 700
1273 move 480 700
1274 move 510 700
1275 move 540 700
1276 move 570 700
1277 move 600 700
1278 move 630 700
1279 up 630 700
1309 tap 410 115          # trimmer
1339 down 150 700          # trimmer: a stroke across the hair
1340 move 180 700
1341 move 210 700
1342 move 240 700
1343 move 270 700
1344 move 300 700
1345 move 330 700
1346 move 360 700
1347 move 390 700
1348 move 420 700
1349 move 450 700
1350 move 480 700
1351 move 510 700
1352 move 540 700
1353 move 570 700
1354 move 600 700
1355 move 630 700
1356 up 630 700
1386 tap 600 133          # razor
1416 down 150 700          # razor: a stroke across the hair
1417 move 180 700
1418 move 210 700
1419 move 240 700
1420 move 270 700
1421 move 300 700
1422 move 330 700
1423 move 360 700
1424 move 390 700
1425 move 420 700
1426 move 450 700
1427 move 480 700
1428 move 510 700
1429 move 540 700
1430 move 570 700
1431 move 600 700
1432 move 630 700
1433 up 630 700
1463 tap 718 250          # next page: the curler is held
1493 down 150 700          # curler: a stroke across the hair
1494 move 180 700
1495 move 210 700
1496 move 240 700
1497 move 270 700
1498 move 300 700
1499 move 330 700
1500 move 360 700
1501 move 390 700
1502 move 420 700
1503 move 450 700
1504 move 480 700
1505 move 510 700
1506 move 540 700
1507 move 570 700
1508 move 600 700
1509 move 630 700
1510 up 630 700
1540 tap 385 110          # straightener
1570 down 150 700          # straightener: a stroke across the hair
1571 move 180 700
1572 move 210 700
1573 move 240 700
1574 move 270 700
1575 move 300 700
1576 move 330 700
1577 move 360 700
1578 move 390 700
1579 move 420 700
1580 move 450 700
1581 move 480 700
1582 move 510 700
1583 move 540 700
1584 move 570 700
1585 move 600 700
1586 move 630 700
1587 up 630 700
1617 tap 570 115          # soft curler
1647 down 150 700          # soft curler: a stroke across the hair
1648 move 180 700
1649 move 210 700
1650 move 240 700
1651 move 270 700
1652 move 300 700
1653 move 330 700
1654 move 360 700
1655 move 390 700
1656 move 420 700
1657 move 450 700
1658 move 480 700
1659 move 510 700
1660 move 540 700
1661 move 570 700
1662 move 600 700
1663 move 630 700
1664 up 630 700
1694 tap 718 250          # next page: colour bottle 1 is held
1724 down 150 700          # bottle 1: a stroke across the hair
1725 move 180 700
1726 move 210 700
1727 move 240 700
1728 move 270 700
1729 move 300 700
1730 move 330 700
1731 move 360 700
1732 move 390 700
1733 move 420 700
1734 move 450 700
1735 move 480 700
1736 move 510 700
1737 move 540 700
1738 move 570 700
1739 move 600 700
1740 move 630 700
1741 up 630 700
1771 tap 718 250          # next page: colour bottle 7 is held
1801 tap 460 145          # colour bottle 10
1831 down 150 700          # bottle 10: a stroke across the hair
1832 move 180 700
1833 move 210 700
1834 move 240 700
1835 move 270 700
1836 move 300 700
1837 move 330 700
1838 move 360 700
1839 move 390 700
1840 move 420 700
1841 move 450 700
1842 move 480 700
1843 move 510 700
1844 move 540 700
1845 move 570 700
1846 move 600 700
1847 move 630 700
1848 up 630 700
1878 shot salon_tools
