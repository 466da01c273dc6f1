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
    <message numerus="yes">
        <source>%n units ahead of the cart</source>
        <translation>
            <numerusform>%n unit ahead of the cart</numerusform>
            <numerusform>%n units ahead of the cart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units behind the cart</source>
        <translation>
            <numerusform>%n unit behind the cart</numerusform>
            <numerusform>%n units behind the cart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 s: the ball has come down at x %2, %3; %n positions are marked, one a second.</source>
        <translation>
            <numerusform>%1 s: the ball has come down at x %2, %3; %n position is marked, one a second.</numerusform>
            <numerusform>%1 s: the ball has come down at x %2, %3; %n positions are marked, one a second.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 s, %4: the ball has come down at x %2, %3; %n positions are marked, one a second.</source>
        <translation>
            <numerusform>%1 s, %4: the ball has come down at x %2, %3; %n position is marked, one a second.</numerusform>
            <numerusform>%1 s, %4: the ball has come down at x %2, %3; %n positions are marked, one a second.</numerusform>
        </translation>
    </message>
</context>
</TS>
