/*
 * Copy assignment for a page text block: each plain field and pointer is taken over from the
 * source, and typed text is duplicated into a string this block owns.
 */
#include "korvalin/datenblatt/TBlock.h"

TBlock& TBlock::operator=(const TBlock& other) {
    // Self-assignment returns at once, so the text below is never rebuilt from itself.
    if (this == &other) return *this;
    Nummer = other.Nummer;
    Abschnitt = other.Abschnitt;
    Zaehler = other.Zaehler;
    Links = other.Links;
    Oben = other.Oben;
    Rechts = other.Rechts;
    Unten = other.Unten;
    Breite = other.Breite;
    Hoehe = other.Hoehe;
    Einzug = other.Einzug;
    Abstand = other.Abstand;
    Benutzerblock = other.Benutzerblock;
    Art = other.Art;
    Seite = other.Seite;
    InnenLinks = other.InnenLinks;
    InnenOben = other.InnenOben;
    InnenRechts = other.InnenRechts;
    InnenUnten = other.InnenUnten;
    InnenBreite = other.InnenBreite;
    InnenHoehe = other.InnenHoehe;
    Reserviert = other.Reserviert;
    Rahmenhoehe = other.Rahmenhoehe;
    Promille = other.Promille;
    Bauteil = other.Bauteil;
    Fenster = other.Fenster;
    Variante = other.Variante;
    Satznummer = other.Satznummer;
    Variantennummer = other.Variantennummer;
    // A fresh string is built from the source's text, so the two blocks never share one and each
    // can change or drop its own.
    if (other.Text) Text = std::make_unique<std::string>(*other.Text);
    Anzeige[0] = other.Anzeige[0];
    Anzeige[1] = other.Anzeige[1];
    return *this;
}
