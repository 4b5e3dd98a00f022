// ---------------------
// Main function definition
// ---------------------
public class TinyAppli {
   public static void main (String[] argv) {

   Tiny mTiny = new Tiny();
   }
}