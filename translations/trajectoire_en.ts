<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PictureDescription</name>
    <message numerus="yes">
        <source>%1 s: the ball has landed back on the cart at x %2; %n positions are marked, one a second.</source>
        <translation>
            <numerusform>%1 s: the ball has landed back on the cart at x %2; %n position is marked, one a second.</numerusform>
            <numerusform>%1 s: the ball has landed back on the cart at x %2; %n positions are marked, one a second.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 s, %3: the ball has landed back on the cart at x %2; %n positions are marked, one a second.</source>
        <translation>
            <numerusform>%1 s, %3: the ball has landed back on the cart at x %2; %n position is marked, one a second.</numerusform>
            <numerusform>%1 s, %3: the ball has landed back on the cart at x %2; %n positions are marked, one a second.</numerusform>
        </translation>
    </message>
</context>
</TS>
