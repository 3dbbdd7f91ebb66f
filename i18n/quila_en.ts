<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>MenuRecenti</name>
    <message>
        <location filename="../app/FileRecenti.cpp" line="48"/>
        <source>&amp;Recenti</source>
        <translation>&amp;Recent</translation>
    </message>
    <message>
        <location filename="../app/FileRecenti.cpp" line="84"/>
        <source>Questi file non esistono più e sono tolti dai file recenti:
%1</source>
        <translation>These files no longer exist and are removed from the recent files:
%1</translation>
    </message>
</context>
<context>
    <name>RigaComando</name>
    <message>
        <location filename="../app/RigaComando.cpp" line="12"/>
        <source>Quila Sketch Editor: freehand strokes become lines, polygons and curves.</source>
        <translation>Quila Sketch Editor: freehand strokes become lines, polygons and curves.</translation>
    </message>
    <message>
        <location filename="../app/RigaComando.cpp" line="19"/>
        <source>Language of the editor: it or en.</source>
        <translation>Language of the editor: it or en.</translation>
    </message>
    <message>
        <location filename="../app/RigaComando.cpp" line="24"/>
        <source>Start with every remembered setting forgotten.</source>
        <translation>Start with every remembered setting forgotten.</translation>
    </message>
    <message>
        <location filename="../app/RigaComando.cpp" line="28"/>
        <source>A drawing (.QSK) or point file (.PTI) to open.</source>
        <translation>A drawing (.QSK) or point file (.PTI) to open.</translation>
    </message>
    <message>
        <location filename="../app/RigaComando.cpp" line="50"/>
        <source>Only one file can be opened.</source>
        <translation>Only one file can be opened.</translation>
    </message>
    <message>
        <location filename="../app/RigaComando.cpp" line="57"/>
        <source>Unknown language: %1 (it or en).</source>
        <translation>Unknown language: %1 (it or en).</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../app/InfoBox.cpp" line="17"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../app/InfoBox.cpp" line="21"/>
        <source>Quila Sketch Editor</source>
        <translation>Quila Sketch Editor</translation>
    </message>
    <message>
        <location filename="../app/InfoBox.cpp" line="26"/>
        <source>Versione 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <location filename="../app/InfoBox.cpp" line="27"/>
        <source>Dagli schizzi a mano libera al disegno geometrico.</source>
        <translation>From freehand sketches to geometric drawings.</translation>
    </message>
    <message>
        <location filename="../app/InfoBox.cpp" line="28"/>
        <source>Autori:</source>
        <translation>Authors:</translation>
    </message>
    <message>
        <location filename="../app/InfoBox.cpp" line="29"/>
        <source>Il gruppo di sviluppo di Quila</source>
        <translation>The Quila development team</translation>
    </message>
    <message>
        <location filename="../app/InfoBox.cpp" line="30"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TDialogPen</name>
    <message>
        <location filename="../dialogs/SelezionePenna.cpp" line="26"/>
        <source>Continua</source>
        <translation>Solid</translation>
    </message>
    <message>
        <location filename="../dialogs/SelezionePenna.cpp" line="27"/>
        <source>Tratteggio largo</source>
        <translation>Wide dash</translation>
    </message>
    <message>
        <location filename="../dialogs/SelezionePenna.cpp" line="28"/>
        <source>Tratteggio stretto</source>
        <translation>Narrow dash</translation>
    </message>
    <message>
        <location filename="../dialogs/SelezionePenna.cpp" line="29"/>
        <source>TrattoPunto</source>
        <translation>DashDot</translation>
    </message>
    <message>
        <location filename="../dialogs/SelezionePenna.cpp" line="67"/>
        <source>Standard Pen</source>
        <translation>Standard Pen</translation>
    </message>
    <message>
        <location filename="../dialogs/SelezionePenna.cpp" line="70"/>
        <source>Tipo Linea</source>
        <translation>Line Type</translation>
    </message>
    <message>
        <location filename="../dialogs/SelezionePenna.cpp" line="84"/>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>TDialogoEsportazione</name>
    <message>
        <location filename="../dialogs/DialogoEsportazione.cpp" line="12"/>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../dialogs/DialogoEsportazione.cpp" line="14"/>
        <source>Sfondo &amp;trasparente</source>
        <translation>&amp;Transparent background</translation>
    </message>
    <message>
        <location filename="../dialogs/DialogoEsportazione.cpp" line="21"/>
        <source>&amp;Scala:</source>
        <translation>&amp;Scale:</translation>
    </message>
</context>
<context>
    <name>TEditor</name>
    <message>
        <location filename="../app/Editor.cpp" line="166"/>
        <source>È rimasta una copia di recupero del disegno, scritta il %1 alle %2 da una sessione che non si è chiusa regolarmente.
Ripristinarla?</source>
        <translation>A recovery copy of the drawing was left, written on %1 at %2 by a session that did not end normally.
Restore it?</translation>
    </message>
    <message>
        <location filename="../app/Editor.cpp" line="171"/>
        <source>Ripristina</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location filename="../app/Editor.cpp" line="171"/>
        <source>Scarta</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location filename="../app/Editor.cpp" line="182"/>
        <source>La copia di recupero %1 non si può leggere.</source>
        <translation>The recovery copy %1 cannot be read.</translation>
    </message>
</context>
<context>
    <name>TFinestraAiuto</name>
    <message>
        <location filename="../app/FinestraAiuto.cpp" line="41"/>
        <source>Guida di Quila</source>
        <translation>Quila Help</translation>
    </message>
    <message>
        <location filename="../app/FinestraAiuto.cpp" line="46"/>
        <source>&amp;Contenuti</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <location filename="../app/FinestraAiuto.cpp" line="47"/>
        <source>&amp;Indice</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <location filename="../app/FinestraAiuto.cpp" line="48"/>
        <source>Indie&amp;tro</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>TFinestraConferma</name>
    <message>
        <location filename="../dialogs/ProDlgs.cpp" line="21"/>
        <source>&amp;Sì</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../dialogs/ProDlgs.cpp" line="22"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../app/MainForm.cpp" line="85"/>
        <source>QUILA: Sketch Editor</source>
        <translation>QUILA: Sketch Editor</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="96"/>
        <source>richiesta di conferma</source>
        <translation>please confirm</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="96"/>
        <source>Attenzione:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="97"/>
        <source>Il disegno non è stato salvato!</source>
        <translation>The drawing has not been saved!</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="97"/>
        <source>Procedere comunque ?</source>
        <translation>Proceed anyway?</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="188"/>
        <source>Riconoscimento</source>
        <translation>Recognition</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="189"/>
        <source>Matita</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="190"/>
        <source>Gomma</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="199"/>
        <source>piano:</source>
        <translation>plane:</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="207"/>
        <location filename="../app/MainForm.cpp" line="208"/>
        <source>Seleziona piano attivo</source>
        <translation>Select the active plane</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="212"/>
        <source>Piano visibile</source>
        <translation>Plane visible</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="213"/>
        <source>Piano invisibile</source>
        <translation>Plane hidden</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="240"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="243"/>
        <source>&amp;Nuovo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="244"/>
        <source>&amp;Apri...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="245"/>
        <source>&amp;Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="246"/>
        <source>Salva &amp;Con nome...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="248"/>
        <source>Importa &amp;PTI</source>
        <translation>Import &amp;PTI</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="250"/>
        <source>Esporta S&amp;VG...</source>
        <translation>Export S&amp;VG...</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="251"/>
        <source>Esporta PN&amp;G...</source>
        <translation>Export PN&amp;G...</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="252"/>
        <source>Esporta P&amp;DF...</source>
        <translation>Export P&amp;DF...</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="254"/>
        <source>&amp;Esci</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="256"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="260"/>
        <source>&amp;Annulla Riconoscimento</source>
        <translation>&amp;Undo Recognition</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="263"/>
        <source>Attiva &amp;Gomma</source>
        <translation>Activate &amp;Eraser</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="264"/>
        <source>&amp;Disattiva Gomma</source>
        <translation>&amp;Deactivate Eraser</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="267"/>
        <source>&amp;Piani di Lavoro</source>
        <translation>&amp;Work Planes</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="271"/>
        <source>&amp;Nuovo Piano</source>
        <translation>&amp;New Plane</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="272"/>
        <source>&amp;Gestione Piani</source>
        <translation>&amp;Manage Planes</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="276"/>
        <source>Na&amp;scondi</source>
        <translation>H&amp;ide</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="277"/>
        <source>&amp;Mostra</source>
        <translation>S&amp;how</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="279"/>
        <source>&amp;Opzioni</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="282"/>
        <source>&amp;Opzioni Generali</source>
        <translation>&amp;General Options</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="285"/>
        <source>&amp;Riconoscimento</source>
        <translation>&amp;Recognition</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="287"/>
        <source>&amp;Penna...</source>
        <translation>&amp;Pen...</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="288"/>
        <source>&amp;Listato</source>
        <translation>&amp;Listing</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="290"/>
        <source>&amp;Aiuto</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="294"/>
        <source>&amp;Contenuti della Guida</source>
        <translation>&amp;Help Contents</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="296"/>
        <source>&amp;Indice...</source>
        <translation>&amp;Index...</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="297"/>
        <source>&amp;Autori...</source>
        <translation>&amp;Authors...</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="744"/>
        <source>Il file %1 non si può leggere o non contiene un disegno.</source>
        <translation>The file %1 cannot be read or holds no drawing.</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="765"/>
        <source>Il file %1 non è un disegno (.QSK) né un file di punti (.PTI).</source>
        <translation>The file %1 is neither a drawing (.QSK) nor a point file (.PTI).</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="814"/>
        <location filename="../app/MainForm.cpp" line="828"/>
        <source>Il disegno non si può scrivere nel file %1.</source>
        <translation>The drawing cannot be written to the file %1.</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="835"/>
        <source>Il file %1 non si può leggere o non contiene punti.</source>
        <translation>The file %1 cannot be read or holds no points.</translation>
    </message>
    <message>
        <location filename="../app/MainForm.cpp" line="865"/>
        <source>Il disegno non si può esportare nel file %1.</source>
        <translation>The drawing cannot be exported to the file %1.</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="60"/>
        <source>Opzioni di sistema</source>
        <translation>System Options</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="70"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="74"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="78"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="88"/>
        <source>Generale</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="90"/>
        <source>Filtro Concatenazione</source>
        <translation>Joining Filter</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="93"/>
        <source>Attiva filtro</source>
        <translation>Enable filter</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="97"/>
        <location filename="../dialogs/OptionForm.cpp" line="112"/>
        <location filename="../dialogs/OptionForm.cpp" line="147"/>
        <location filename="../dialogs/OptionForm.cpp" line="152"/>
        <location filename="../dialogs/OptionForm.cpp" line="157"/>
        <location filename="../dialogs/OptionForm.cpp" line="166"/>
        <location filename="../dialogs/OptionForm.cpp" line="170"/>
        <source>Precisione</source>
        <translation>Precision</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="100"/>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="101"/>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="103"/>
        <source>Distanza Massima<byte value="xd"/>
di Ricerca</source>
        <translation>Maximum Search<byte value="xd"/>
Distance</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="109"/>
        <source>Gestione Angoli</source>
        <translation>Angles</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="118"/>
        <source>Assestamento Poligoni</source>
        <translation>Polygon alignment</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="124"/>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="130"/>
        <source>Vale dal prossimo avvio</source>
        <translation>Takes effect at the next start</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="142"/>
        <source>Riconoscimento</source>
        <translation>Recognition</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="144"/>
        <source>Riconoscimento Linee</source>
        <translation>Line Recognition</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="148"/>
        <location filename="../dialogs/OptionForm.cpp" line="158"/>
        <source>Velocità</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="154"/>
        <source>Riconoscimento Curve</source>
        <translation>Curve Recognition</translation>
    </message>
    <message>
        <location filename="../dialogs/OptionForm.cpp" line="163"/>
        <source>Perfezionamento Linee</source>
        <translation>Line Refinement</translation>
    </message>
</context>
<context>
    <name>TPaintBox</name>
    <message>
        <location filename="../app/AreaDisegno.cpp" line="23"/>
        <source>Click and Drad To Draw</source>
        <translation>Click and Drag to Draw</translation>
    </message>
</context>
<context>
    <name>TPlanes</name>
    <message>
        <location filename="../dialogs/GestionePiani.cpp" line="27"/>
        <source>Gestione Piani</source>
        <translation>Plane Management</translation>
    </message>
    <message>
        <location filename="../dialogs/GestionePiani.cpp" line="31"/>
        <source>Nuovo piano:</source>
        <translation>New plane:</translation>
    </message>
    <message>
        <location filename="../dialogs/GestionePiani.cpp" line="39"/>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../dialogs/GestionePiani.cpp" line="51"/>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../dialogs/GestionePiani.cpp" line="53"/>
        <location filename="../dialogs/GestionePiani.cpp" line="141"/>
        <location filename="../dialogs/GestionePiani.cpp" line="149"/>
        <source>Nascondi</source>
        <translation>Hide</translation>
    </message>
    <message>
        <location filename="../dialogs/GestionePiani.cpp" line="59"/>
        <source>Rinonima</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location filename="../dialogs/GestionePiani.cpp" line="62"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../dialogs/GestionePiani.cpp" line="65"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../dialogs/GestionePiani.cpp" line="91"/>
        <source>NoName%1</source>
        <translation>NoName%1</translation>
    </message>
    <message>
        <location filename="../dialogs/GestionePiani.cpp" line="141"/>
        <location filename="../dialogs/GestionePiani.cpp" line="149"/>
        <source>Mostra</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>TTextForm</name>
    <message>
        <location filename="../dialogs/ListatoForm.cpp" line="20"/>
        <source>Listato</source>
        <translation>Listing</translation>
    </message>
    <message>
        <location filename="../dialogs/ListatoForm.cpp" line="42"/>
        <source>Annulla ultima azione</source>
        <translation>Undo last action</translation>
    </message>
    <message>
        <location filename="../dialogs/ListatoForm.cpp" line="44"/>
        <source>Taglia</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location filename="../dialogs/ListatoForm.cpp" line="45"/>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../dialogs/ListatoForm.cpp" line="46"/>
        <source>Incolla</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location filename="../dialogs/ListatoForm.cpp" line="50"/>
        <source>Richiesta di conferma</source>
        <translation>Please confirm</translation>
    </message>
    <message>
        <location filename="../dialogs/ListatoForm.cpp" line="50"/>
        <source>Attenzione</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../dialogs/ListatoForm.cpp" line="51"/>
        <source>Questa operazione eliminerà gli elementi selezionati</source>
        <translation>This will delete the selected elements</translation>
    </message>
    <message>
        <location filename="../dialogs/ListatoForm.cpp" line="51"/>
        <source>Procedere ?</source>
        <translation>Proceed?</translation>
    </message>
</context>
</TS>
