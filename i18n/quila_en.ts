<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>Comandi</name>
    <message>
        <source>Riconoscimento</source>
        <translation>Recognition</translation>
    </message>
    <message>
        <source>Mostra piano</source>
        <translation>Show plane</translation>
    </message>
    <message>
        <source>Nascondi piano</source>
        <translation>Hide plane</translation>
    </message>
</context>
<context>
    <name>EsecutoreLungo</name>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MenuRecenti</name>
    <message>
        <source>&amp;Recenti</source>
        <translation>&amp;Recent</translation>
    </message>
    <message>
        <source>Questi file non esistono più e sono tolti dai file recenti:
%1</source>
        <translation>These files no longer exist and are removed from the recent files:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Memoria insufficiente: i tratti restano come erano.</source>
        <translation>Not enough memory: the strokes stay as they were.</translation>
    </message>
</context>
<context>
    <name>RigaComando</name>
    <message>
        <source>Quila Sketch Editor: freehand strokes become lines, polygons and curves.</source>
        <translation>Quila Sketch Editor: freehand strokes become lines, polygons and curves.</translation>
    </message>
    <message>
        <source>Language of the editor: it or en.</source>
        <translation>Language of the editor: it or en.</translation>
    </message>
    <message>
        <source>Start with every remembered setting forgotten.</source>
        <translation>Start with every remembered setting forgotten.</translation>
    </message>
    <message>
        <source>A drawing (.QSK) or point file (.PTI) to open.</source>
        <translation>A drawing (.QSK) or point file (.PTI) to open.</translation>
    </message>
    <message>
        <source>Only one file can be opened.</source>
        <translation>Only one file can be opened.</translation>
    </message>
    <message>
        <source>Unknown language: %1 (it or en).</source>
        <translation>Unknown language: %1 (it or en).</translation>
    </message>
</context>
<context>
    <name>Strumenti</name>
    <message>
        <source>Tratto</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>Gomma</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Sposta</source>
        <translation>Move</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Quila Sketch Editor</source>
        <translation>Quila Sketch Editor</translation>
    </message>
    <message>
        <source>Versione 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Dagli schizzi a mano libera al disegno geometrico.</source>
        <translation>From freehand sketches to geometric drawings.</translation>
    </message>
    <message>
        <source>Autori:</source>
        <translation>Authors:</translation>
    </message>
    <message>
        <source>Il gruppo di sviluppo di Quila</source>
        <translation>The Quila development team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TDialogPen</name>
    <message>
        <source>Continua</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Tratteggio largo</source>
        <translation>Wide dash</translation>
    </message>
    <message>
        <source>Tratteggio stretto</source>
        <translation>Narrow dash</translation>
    </message>
    <message>
        <source>TrattoPunto</source>
        <translation>DashDot</translation>
    </message>
    <message>
        <source>Standard Pen</source>
        <translation>Standard Pen</translation>
    </message>
    <message>
        <source>Tipo Linea</source>
        <translation>Line Type</translation>
    </message>
    <message>
        <source>Colore</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Spessore</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>TDialogoEsportazione</name>
    <message>
        <source>Esporta</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Sfondo &amp;trasparente</source>
        <translation>&amp;Transparent background</translation>
    </message>
    <message>
        <source>&amp;Scala:</source>
        <translation>&amp;Scale:</translation>
    </message>
</context>
<context>
    <name>TEditor</name>
    <message>
        <source>È rimasta una copia di recupero del disegno, scritta il %1 alle %2 da una sessione che non si è chiusa regolarmente.
Ripristinarla?</source>
        <translation>A recovery copy of the drawing was left, written on %1 at %2 by a session that did not end normally.
Restore it?</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Scarta</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>La copia di recupero %1 non si può leggere.</source>
        <translation>The recovery copy %1 cannot be read.</translation>
    </message>
    <message>
        <source>Copia di recupero</source>
        <translation>Recovery copy</translation>
    </message>
</context>
<context>
    <name>TFinestraAiuto</name>
    <message>
        <source>Guida di Quila</source>
        <translation>Quila Help</translation>
    </message>
    <message>
        <source>&amp;Contenuti</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Indice</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>Indie&amp;tro</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>TFinestraConferma</name>
    <message>
        <source>&amp;Sì</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>QUILA: Sketch Editor</source>
        <translation>QUILA: Sketch Editor</translation>
    </message>
    <message>
        <source>richiesta di conferma</source>
        <translation>please confirm</translation>
    </message>
    <message>
        <source>Attenzione:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source>Il disegno non è stato salvato!</source>
        <translation>The drawing has not been saved!</translation>
    </message>
    <message>
        <source>Procedere comunque ?</source>
        <translation>Proceed anyway?</translation>
    </message>
    <message>
        <source>Riconoscimento</source>
        <translation>Recognition</translation>
    </message>
    <message>
        <source>Matita</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Gomma</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>piano:</source>
        <translation>plane:</translation>
    </message>
    <message>
        <source>Seleziona piano attivo</source>
        <translation>Select the active plane</translation>
    </message>
    <message>
        <source>Piano visibile</source>
        <translation>Plane visible</translation>
    </message>
    <message>
        <source>Piano invisibile</source>
        <translation>Plane hidden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nuovo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Apri...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salva &amp;Con nome...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Importa &amp;PTI</source>
        <translation>Import &amp;PTI</translation>
    </message>
    <message>
        <source>Esporta S&amp;VG...</source>
        <translation>Export S&amp;VG...</translation>
    </message>
    <message>
        <source>Esporta PN&amp;G...</source>
        <translation>Export PN&amp;G...</translation>
    </message>
    <message>
        <source>Esporta P&amp;DF...</source>
        <translation>Export P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Esci</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Annulla Riconoscimento</source>
        <translation>Undo Reco&amp;gnition</translation>
    </message>
    <message>
        <source>Attiva &amp;Gomma</source>
        <translation>Activate &amp;Eraser</translation>
    </message>
    <message>
        <source>&amp;Piani di Lavoro</source>
        <translation>&amp;Work Planes</translation>
    </message>
    <message>
        <source>&amp;Nuovo Piano</source>
        <translation>&amp;New Plane</translation>
    </message>
    <message>
        <source>&amp;Gestione Piani</source>
        <translation>&amp;Manage Planes</translation>
    </message>
    <message>
        <source>Na&amp;scondi</source>
        <translation>H&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Mostra</source>
        <translation>S&amp;how</translation>
    </message>
    <message>
        <source>&amp;Opzioni</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Opzioni Generali</source>
        <translation>&amp;General Options</translation>
    </message>
    <message>
        <source>&amp;Riconoscimento</source>
        <translation>&amp;Recognition</translation>
    </message>
    <message>
        <source>&amp;Penna...</source>
        <translation>&amp;Pen...</translation>
    </message>
    <message>
        <source>&amp;Listato</source>
        <translation>&amp;Listing</translation>
    </message>
    <message>
        <source>&amp;Aiuto</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contenuti della Guida</source>
        <translation>&amp;Help Contents</translation>
    </message>
    <message>
        <source>&amp;Indice...</source>
        <translation>&amp;Index...</translation>
    </message>
    <message>
        <source>&amp;Autori...</source>
        <translation>&amp;Authors...</translation>
    </message>
    <message>
        <source>Il file %1 non si può leggere o non contiene un disegno.</source>
        <translation>The file %1 cannot be read or holds no drawing.</translation>
    </message>
    <message>
        <source>Memoria insufficiente per aprire %1: il disegno resta come era.</source>
        <translation>Not enough memory to open %1: the drawing stays as it was.</translation>
    </message>
    <message>
        <source>Memoria insufficiente per importare %1: i tratti restano come erano.</source>
        <translation>Not enough memory to import %1: the strokes stay as they were.</translation>
    </message>
    <message>
        <source>Il file %1 non è un disegno (.QSK) né un file di punti (.PTI).</source>
        <translation>The file %1 is neither a drawing (.QSK) nor a point file (.PTI).</translation>
    </message>
    <message>
        <source>Il disegno non si può scrivere nel file %1.</source>
        <translation>The drawing cannot be written to the file %1.</translation>
    </message>
    <message>
        <source>Il file %1 è un file di lavoro dell&apos;editor: il disegno non vi si può scrivere.</source>
        <translation>The file %1 is one of the editor&apos;s working files: the drawing cannot be written to it.</translation>
    </message>
    <message>
        <source>Il disegno non si può esportare nel file %1.</source>
        <translation>The drawing cannot be exported to the file %1.</translation>
    </message>
    <message>
        <source>Il file %1 non si può leggere o non è un file di punti.</source>
        <translation>The file %1 cannot be read or is not a point file.</translation>
    </message>
    <message>
        <source>Il file di lavoro %1 non si può scrivere. Il riconoscimento funziona, ma non si potrà annullare finché il file non si potrà scrivere di nuovo.</source>
        <translation>The working file %1 cannot be written. Recognition works, but it cannot be undone until the file can be written again.</translation>
    </message>
    <message>
        <source>Il riconoscimento non si può annullare: il file di lavoro %1 non si può leggere o scrivere. Il disegno non è stato cambiato.</source>
        <translation>The recognition cannot be undone: the working file %1 cannot be read or written. The drawing has not been changed.</translation>
    </message>
    <message>
        <source>Il riconoscimento non si può annullare: il file di lavoro %1 non contiene più i tratti dell&apos;ultimo riconoscimento. Il disegno non è stato cambiato.</source>
        <translation>The recognition cannot be undone: the working file %1 no longer holds the strokes of the last recognition. The drawing has not been changed.</translation>
    </message>
    <message>
        <source>Rettangolo</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Poligono regolare</source>
        <translation>Regular polygon</translation>
    </message>
    <message>
        <source>Poligono irregolare</source>
        <translation>Irregular polygon</translation>
    </message>
    <message>
        <source>Spezzata</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Curva</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Elemento</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Selezione (S)</source>
        <translation>Selection (S)</translation>
    </message>
    <message>
        <source>Linee s&amp;fumate</source>
        <translation>A&amp;ntialiased Lines</translation>
    </message>
    <message>
        <source>Di&amp;sattiva Gomma</source>
        <translation>Deacti&amp;vate Eraser</translation>
    </message>
    <message>
        <source>Sele&amp;zione</source>
        <translation>&amp;Selection</translation>
    </message>
    <message>
        <source>A&amp;nnulla</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Ripeti</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>A&amp;nnulla: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Ripeti: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>&amp;Taglia</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Incolla</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Duplica</source>
        <translation>&amp;Duplicate</translation>
    </message>
    <message>
        <source>&amp;Elimina</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Seleziona t&amp;utto</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Dese&amp;leziona</source>
        <translation>Clear Selectio&amp;n</translation>
    </message>
    <message>
        <source>Aggancia estre&amp;mi</source>
        <translation>Snap t&amp;o Ends</translation>
    </message>
    <message>
        <source>&amp;Vista</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Ingrandisci</source>
        <translation>&amp;Zoom In</translation>
    </message>
    <message>
        <source>&amp;Riduci</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>&amp;Dimensione reale</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>&amp;Adatta alla finestra</source>
        <translation>&amp;Fit to Window</translation>
    </message>
    <message>
        <source>Senza nome</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>1 elemento</source>
        <translation>1 element</translation>
    </message>
    <message>
        <source>%1 elementi</source>
        <translation>%1 elements</translation>
    </message>
    <message>
        <source>; 1 tratto troppo corto</source>
        <translation>; 1 stroke too short</translation>
    </message>
    <message>
        <source>; %1 tratti troppo corti</source>
        <translation>; %1 strokes too short</translation>
    </message>
    <message>
        <source>Annulla Riconoscimento</source>
        <translation>Undo Recognition</translation>
    </message>
    <message>
        <source>Nuovo Piano</source>
        <translation>New Plane</translation>
    </message>
    <message>
        <source>Gestione Piani</source>
        <translation>Plane Management</translation>
    </message>
    <message>
        <source>Assesta</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Duplica</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Penna</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Importa PTI</source>
        <translation>Import PTI</translation>
    </message>
    <message>
        <source>Ellisse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>I file di lavoro di questa cartella sono di un altro editor o non si possono scrivere: quelli di questo editor sono in %1</source>
        <translation>The working files of this folder belong to another editor or cannot be written: this editor&apos;s are in %1</translation>
    </message>
    <message>
        <source>Riconoscimento in corso...</source>
        <translation>Recognising...</translation>
    </message>
    <message>
        <source>Memoria insufficiente: il disegno resta come era.</source>
        <translation>Not enough memory: the drawing stays as it was.</translation>
    </message>
    <message>
        <source>Assestamento in corso...</source>
        <translation>Adjusting...</translation>
    </message>
    <message>
        <source>Memoria insufficiente: il piano resta come era.</source>
        <translation>Not enough memory: the plane stays as it was.</translation>
    </message>
    <message>
        <source>File Quila |*.QSK</source>
        <translation>Quila files |*.QSK</translation>
    </message>
    <message>
        <source>File Quila (.QSK)|*.QSK</source>
        <translation>Quila files (.QSK)|*.QSK</translation>
    </message>
    <message>
        <source>File PTI |*.PTI</source>
        <translation>PTI files |*.PTI</translation>
    </message>
    <message>
        <source>File SVG |*.svg</source>
        <translation>SVG files |*.svg</translation>
    </message>
    <message>
        <source>File PNG |*.png</source>
        <translation>PNG files |*.png</translation>
    </message>
    <message>
        <source>File PDF |*.pdf</source>
        <translation>PDF files |*.pdf</translation>
    </message>
    <message>
        <source>Apertura in corso...</source>
        <translation>Opening...</translation>
    </message>
    <message>
        <source>Importazione in corso...</source>
        <translation>Importing...</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Opzioni di sistema</source>
        <translation>System Options</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Generale</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Filtro Concatenazione</source>
        <translation>Joining Filter</translation>
    </message>
    <message>
        <source>Attiva filtro</source>
        <translation>Enable filter</translation>
    </message>
    <message>
        <source>Precisione</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Distanza Massima<byte value="xd"/>
di Ricerca</source>
        <translation>Maximum Search<byte value="xd"/>
Distance</translation>
    </message>
    <message>
        <source>Gestione Angoli</source>
        <translation>Angles</translation>
    </message>
    <message>
        <source>Assestamento Poligoni</source>
        <translation>Polygon alignment</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Vale dal prossimo avvio</source>
        <translation>Takes effect at the next start</translation>
    </message>
    <message>
        <source>Riconoscimento</source>
        <translation>Recognition</translation>
    </message>
    <message>
        <source>Riconoscimento Linee</source>
        <translation>Line Recognition</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Riconoscimento Curve</source>
        <translation>Curve Recognition</translation>
    </message>
    <message>
        <source>Perfezionamento Linee</source>
        <translation>Line Refinement</translation>
    </message>
    <message>
        <source>Riconoscimento avanzato</source>
        <translation>Advanced recognition</translation>
    </message>
    <message>
        <source>Allinea agli assi</source>
        <translation>Align to the axes</translation>
    </message>
</context>
<context>
    <name>TPaintBox</name>
    <message>
        <source>Click and Drad To Draw</source>
        <translation>Click and Drag to Draw</translation>
    </message>
</context>
<context>
    <name>TPlanes</name>
    <message>
        <source>Gestione Piani</source>
        <translation>Plane Management</translation>
    </message>
    <message>
        <source>Nuovo piano:</source>
        <translation>New plane:</translation>
    </message>
    <message>
        <source>Aggiungi</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nascondi</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Rinonima</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>NoName%1</source>
        <translation>NoName%1</translation>
    </message>
    <message>
        <source>Mostra</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Richiesta di conferma</source>
        <translation>Please confirm</translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Il piano &quot;%1&quot; contiene elementi o tratti che saranno eliminati.</source>
        <translation>The plane &quot;%1&quot; holds elements or strokes that will be deleted.</translation>
    </message>
    <message>
        <source>Procedere ?</source>
        <translation>Proceed?</translation>
    </message>
</context>
<context>
    <name>TTextForm</name>
    <message>
        <source>Listato</source>
        <translation>Listing</translation>
    </message>
    <message>
        <source>Richiesta di conferma</source>
        <translation>Please confirm</translation>
    </message>
    <message>
        <source>Attenzione</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Questa operazione eliminerà gli elementi selezionati</source>
        <translation>This will delete the selected elements</translation>
    </message>
    <message>
        <source>Procedere ?</source>
        <translation>Proceed?</translation>
    </message>
    <message>
        <source>&amp;Annulla ultima azione</source>
        <translation>&amp;Undo last action</translation>
    </message>
    <message>
        <source>&amp;Taglia</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Incolla</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>aiuto</name>
    <message>
        <source>help/</source>
        <extracomment>The folder of the manual in the resources, where the manual in this language is.</extracomment>
        <translation>help/en/</translation>
    </message>
</context>
</TS>
