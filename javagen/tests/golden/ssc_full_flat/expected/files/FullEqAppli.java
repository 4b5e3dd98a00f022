// ---------------------
// Main function definition
// ---------------------
public class FullEqAppli {
   public static void main (String[] argv) {

   FullEq mFullEq = new FullEq();
   }
}