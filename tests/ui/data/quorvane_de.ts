<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>quorvane::ui::TSwissPairs</name>
    <message>
        <source>Event Setup</source>
        <translation>Turnierangaben</translation>
    </message>
    <message>
        <source>Cannot go earlier than round 1!</source>
        <translation>Vor Runde 1 geht es nicht!</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::ProgramInfo</name>
    <message>
        <source>Quorvane Scoring Program</source>
        <translation>Quorvane Turnierauswertung</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::DrawPage</name>
    <message>
        <source>Draw For Round %1</source>
        <translation>Auslosung für Runde %1</translation>
    </message>
</context>
<context>
    <name>quorvane::ui::EventPage</name>
    <message>
        <source>Please re-enter the number of pairs.</source>
        <translation>Bitte die Zahl der Paare neu eingeben.</translation>
    </message>
</context>
</TS>
